#pragma once

#include <QThreadPool>

#include "platform/camera_roll.h"

namespace platform {

/// A folder of PNG files in place of a camera roll. No picture ever replaces another.
class PictureFolder final : public CameraRoll {
public:
    explicit PictureFolder(QString folder);

    bool available() const override { return !folder_.isEmpty(); }
    base::Connection save(const QImage& picture, Done done) override;
    bool busy() const override { return underWay_ > 0; }

private:
    QString folder_;
    int underWay_ = 0;
    /// Finishes its work before it is destroyed, so a picture saved just before the exit is not lost.
    QThreadPool writer_;
};

}  // namespace platform
