/*
 * Converts decals between stored bytes, which are big-endian and have no gaps between rows, and a
 * `QImage`, whose pixels are 32-bit words in the machine's own byte order. `decalPixels` writes
 * the form that `image` reads.
 */
#include "career/records/decal_record.h"

#include <cmath>

#include <QtEndian>

namespace career {
namespace {

constexpr qsizetype kBytesPerPixel = 4;

}  // namespace

QImage DecalRecord::image() const {
    const double width = std::floor(size.width());
    const double height = std::floor(size.height());
    // A size of 10.7 by 4.2 gives a grid of 10 by 4, which needs 160 bytes; surplus bytes are
    // ignored. The product is taken in doubles, so it cannot overflow as an int would.
    const bool complete =
        width >= 1 && height >= 1 && width * height * kBytesPerPixel <= static_cast<double>(pixels.size());
    if (!complete) return {};

    QImage picture(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
    // One call converts the whole picture, since rows of four-byte pixels carry no padding in a
    // `QImage`.
    qFromBigEndian<quint32>(pixels.constData(), picture.sizeInBytes() / kBytesPerPixel, picture.bits());
    return picture;
}

bool DecalRecord::operator==(const DecalRecord& other) const {
    // Every save asks this of megabytes that copies nearly always share.
    const bool samePixels = pixels.isSharedWith(other.pixels) || pixels == other.pixels;
    return samePixels && position == other.position && size == other.size && view == other.view &&
           alpha == other.alpha && rotation == other.rotation;
}

QByteArray decalPixels(const QImage& image) {
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    const qsizetype rowBytes = straight.width() * kBytesPerPixel;
    QByteArray pixels(rowBytes * straight.height(), Qt::Uninitialized);
    for (int row = 0; row < straight.height(); ++row) {
        qToBigEndian<quint32>(straight.constScanLine(row), straight.width(), pixels.data() + row * rowBytes);
    }
    return pixels;
}

}  // namespace career
