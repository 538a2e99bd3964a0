/*
 * Asks for a picture in a file dialog without blocking. `pick` counts the dialog and returns at
 * once; when the dialog finishes, the count falls, its folder is remembered for the next one and
 * the answer is given. Cancelling answers too, with a default `Pick`.
 */
#include "platform/desktop/file_picker.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QWindow>

#include "platform/desktop/answer.h"

namespace platform {
namespace {

QFileDialog* openDialog(const QString& folder) {
    auto* dialog = new QFileDialog(nullptr, "Choose a picture", folder);
    dialog->setNameFilter("Images (*.jpg, *.png) (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)");
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    // The game's window is no widget, so the dialog is tied to it one level down.
    dialog->winId();
    // The window handle exists only because `winId` has just made the native window.
    dialog->windowHandle()->setTransientParent(QGuiApplication::focusWindow());
    dialog->show();
    return dialog;
}

}  // namespace

base::Connection FilePicker::pick(Done done) {
    if (lastFolder_.isEmpty()) lastFolder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const Answer answer(std::move(done));
    QFileDialog* dialog = openDialog(lastFolder_);
    ++openDialogs_;
    // The dialog has no parent, so it is deleted here if the picker goes first. As the context of
    // this connection, a dialog that has closed and deleted itself is not deleted twice.
    QObject::connect(&owner_, &QObject::destroyed, dialog, [dialog] { delete dialog; });
    QObject::connect(dialog, &QDialog::finished, &owner_, [this, dialog, answer](int result) {
        --openDialogs_;
        lastFolder_ = dialog->directory().path();
        answer(result == QDialog::Accepted ? pickFile(dialog->selectedFiles().value(0)) : Pick{});
    });
    return answer.connection();
}

}  // namespace platform
