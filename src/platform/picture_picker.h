#pragma once

#include <QImage>

#include "base/signal.h"

namespace platform {

struct Pick {
    enum class Outcome { Picked, Cancelled, Failed };

    Outcome outcome = Outcome::Cancelled;
    QImage picture;  ///< null unless one was picked
};

/// Lets the player choose a picture of their own.
class PicturePicker {
public:
    using Done = std::function<void(const Pick&)>;

    virtual ~PicturePicker() = default;

    /// `done` is called once, later, unless the connection has been dropped by then.
    virtual base::Connection pick(Done done) = 0;
    /// Whether the player is still choosing.
    virtual bool busy() const { return false; }
};

/// The longest side of a decoded picture.
inline constexpr int kMaxPictureSide = 2048;

/// Decodes a PNG or a JPEG to 32-bit ARGB, upright and scaled down to `kMaxPictureSide`. Anything else, a broken file
/// or an absurd size is logged and gives a null image.
QImage decodePicture(const QByteArray& bytes);
/// The outcome of choosing the file at `path`.
Pick pickFile(const QString& path);

}  // namespace platform
