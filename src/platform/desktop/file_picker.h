#pragma once

#include <QObject>

#include "platform/picture_picker.h"

namespace platform {

/// A file dialog in place of a photo library. The game runs on behind it.
class FilePicker final : public PicturePicker {
public:
    base::Connection pick(Done done) override;

private:
    QString lastFolder_;
    QObject owner_;
};

}  // namespace platform
