#include "platform/picture_picker.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include "base/log.h"

namespace platform {
namespace {

constexpr qint64 kMaxFileBytes = 128 << 20;
constexpr qint64 kMaxSourcePixels = 128'000'000;
constexpr int kMaxSourceSide = 32'767;

QImage refuse(const QString& reason) {
    qCWarning(trace).noquote() << "Cannot use the picture:" << reason;
    return {};
}

/// The decoder fills what is missing of a JPEG with grey and calls it a success, so look for the mark that ends it.
bool isCutShort(const QByteArray& jpeg) {
    // The segments before the first scan are stepped over: they may hold a thumbnail with an end mark of its own.
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == '\xff' && jpeg[at + 1] != '\xda') {
        const bool padding = jpeg[at + 1] == '\xff';
        at += padding ? 1 : 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    return jpeg.indexOf("\xff\xd9", at) < 0;
}

}  // namespace

QImage decodePicture(const QByteArray& bytes) {
    const bool png = bytes.startsWith("\x89PNG");
    if (!png && !bytes.startsWith("\xff\xd8")) return refuse("it is neither a PNG nor a JPEG");
    if (!png && isCutShort(bytes)) return refuse("it is cut short");

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, png ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);

    const QSize size = reader.size();
    const int side = std::max(size.width(), size.height());
    if (side > kMaxSourceSide || qint64{size.width()} * size.height() > kMaxSourcePixels) return refuse("it is huge");
    if (side > kMaxPictureSide) {
        reader.setScaledSize(size.scaled(kMaxPictureSide, kMaxPictureSide, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }

    QImage picture = reader.read();
    if (picture.isNull()) return refuse(reader.errorString());
    return std::move(picture).convertToFormat(QImage::Format_ARGB32);
}

Pick pickFile(const QString& path) {
    QFile file(path);
    const QImage picture = file.open(QIODevice::ReadOnly)
                               ? decodePicture(file.read(std::min(file.size(), kMaxFileBytes)))
                               : refuse(file.errorString());
    return {picture.isNull() ? Pick::Outcome::Failed : Pick::Outcome::Picked, picture};
}

}  // namespace platform
