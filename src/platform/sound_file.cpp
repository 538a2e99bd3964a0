#include "platform/sound_file.h"

#include <QDataStream>
#include <QFile>

namespace platform {
namespace {

constexpr int kBytesPerSample = 2;
constexpr int kPcm = 1;

bool readFormat(QDataStream& stream, SoundFile& sound) {
    quint16 encoding = 0;
    quint16 channels = 0;
    qint32 sampleRate = 0;
    quint32 bytesPerSecond = 0;
    quint16 bytesPerFrame = 0;
    quint16 bits = 0;
    stream >> encoding >> channels >> sampleRate >> bytesPerSecond >> bytesPerFrame >> bits;
    sound.channels = channels;
    sound.sampleRate = sampleRate;
    return encoding == kPcm && bits == 8 * kBytesPerSample && (channels == 1 || channels == 2) && sampleRate > 0;
}

}  // namespace

std::optional<SoundFile> SoundFile::open(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray header = file.read(12);
    if (!header.startsWith("RIFF") || !header.endsWith("WAVE")) return std::nullopt;

    QDataStream stream(&file);
    stream.setByteOrder(QDataStream::LittleEndian);
    SoundFile sound{.path = path};
    bool playable = false;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(4);
        quint32 size = 0;
        stream >> size;
        const qint64 body = file.pos();
        if (chunk == "fmt ") playable = readFormat(stream, sound);
        if (chunk == "data" && playable) {
            sound.offset = body;
            sound.frames = std::min<qint64>(size, file.size() - body) / kBytesPerSample / sound.channels;
            return sound;
        }
        file.seek(body + size + size % 2);
    }
    return std::nullopt;
}

QByteArray SoundFile::readSamples() const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset)) return {};
    return file.read(frames * channels * kBytesPerSample);
}

}  // namespace platform
