/*
 * Writes pictures as PNG files on a worker thread. `save` counts the picture, and the outcome is
 * posted back to the thread of `writer_`, where the count falls and the answer is given. The
 * worker itself leaves the count alone.
 */
#include "platform/desktop/picture_folder.h"

#include <QDir>
#include <QSaveFile>

#include "base/log.h"
#include "platform/desktop/answer.h"
#include "platform/files.h"

namespace platform {
namespace {

bool writeNew(const QDir& folder, const QImage& picture) {
    const QString name = "Quelvane " + QDateTime::currentDateTime().toString("yyyy-MM-dd HH.mm.ss");
    // A second picture within the same second gets "-2" before ".png".
    QSaveFile file(unusedPath(folder.filePath(name), ".png"));
    if (folder.mkpath(".") && file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && picture.save(&file, "png") &&
        file.commit()) {
        return true;
    }
    qCWarning(trace) << "Cannot save" << file.fileName();
    return false;
}

}  // namespace

PictureFolder::PictureFolder(QString folder) : folder_(std::move(folder)) {
    // One at a time, so that two never choose the same name.
    writer_.setMaxThreadCount(1);
}

base::Connection PictureFolder::save(const QImage& picture, Done done) {
    const Answer answer(std::move(done));
    ++underWay_;
    writer_.start([this, picture, answer] {
        const bool saved = available() && writeNew(folder_, picture);
        // With `writer_` as the context, answers still queued when it is destroyed are dropped and
        // do not touch a dead folder.
        QMetaObject::invokeMethod(&writer_, [this, answer, saved] {
            --underWay_;
            answer(saved);
        });
    });
    return answer.connection();
}

}  // namespace platform
