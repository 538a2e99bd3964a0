#pragma once

#include <QObject>

#include "platform/picture_picker.h"

namespace platform {

/// A file dialog in place of a photo library. The game runs on behind it.
class FilePicker final : public PicturePicker {
public:
    base::Connection pick(Done done) override;
    bool busy() const override { return openDialogs_ > 0; }

private:
    QString lastFolder_;
    int openDialogs_ = 0;
    QObject owner_;
};

}  // namespace platform
