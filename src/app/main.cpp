#include <QApplication>
#include <QIcon>
#include <QRandomGenerator>

#include "app/command_line.h"
#include "app/window/game_window.h"
#include "platform/data_folder_lock.h"
#include "platform/desktop.h"
#include "platform/desktop/keep_awake.h"
#include "platform/desktop/quit_signals.h"
#include "stage/capture.h"
#include "stage/svg.h"

namespace {

/// Qt aborts when it finds no display, after guessing at the cause.
void explainMissingDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    static QString firstComplaint;
    if (type == QtWarningMsg && firstComplaint.isEmpty()) firstComplaint = " (" + message.trimmed() + ")";
    if (type != QtFatalMsg) return;
    app::refuseToStart("There is no display to open a window on" + firstComplaint +
                       ".\nStart the game from a graphical desktop, or set DISPLAY.");
}

QIcon windowIcon() {
    constexpr QSize kPixels(128, 128);
    stage::Node icon;
    icon.setPicture(stage::svg("app/quelvane"));
    return QPixmap::fromImage(stage::capture(icon, icon.bounds(), kPixels));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName("quelvane");
    QCoreApplication::setApplicationVersion(platform::settings().version);
    const app::Options options = app::readCommandLine(argc, argv);

    const QtMessageHandler usualHandler = qInstallMessageHandler(explainMissingDisplay);
    const QApplication application(argc, argv);
    qInstallMessageHandler(usualHandler);
    QApplication::setApplicationDisplayName("Quelvane");
    QApplication::setDesktopFileName("quelvane");
    QApplication::setWindowIcon(windowIcon());

    const platform::QuitSignals quitSignals([] { QCoreApplication::exit(); });
    const platform::DataFolderLock lock(options.dataFolder);
    if (lock.heldByAnother()) {
        app::refuseToStart("Another Quelvane is already running on the data folder " + options.dataFolder +
                           ".\nClose it, or name another folder with --data-dir.");
    }

    const auto services = platform::desktopServices({.dataFolder = options.dataFolder});
    app::Game game(*services, QRandomGenerator::system()->generate());
    app::GameWindow window(game, options.graphics);
    if (options.fullscreen) {
        // Without a window manager, nobody else would size it.
        window.setGeometry(window.screen()->geometry());
        window.showFullScreen();
    } else {
        window.show();
    }
    platform::keepAwake();

    const int status = QApplication::exec();
    window.endGame();
    return status;
}
