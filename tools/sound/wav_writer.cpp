/*
 * Converts float channels into a 16-bit WAV file. The samples are interleaved first, because the
 * header needs their size in bytes, and both go through a QSaveFile, which replaces the target
 * only on commit.
 */
#include "wav_writer.h"

#include <stdexcept>

#include <QDataStream>
#include <QSaveFile>
#include <QtEndian>

namespace sound {
namespace {

QByteArray header(quint16 channels, quint32 dataBytes) {
    // The RIFF size leaves out its own tag and itself, 8 bytes of the 44-byte header, so 36 remain
    // besides the data.
    constexpr quint32 kBytesAfterSize = 36;
    constexpr quint32 kFormatBytes = 16;
    constexpr quint16 kPcm = 1;
    constexpr quint16 kBits = 16;
    constexpr auto kRate = static_cast<quint32>(kSampleRate);
    const auto frameBytes = static_cast<quint16>(channels * kBits / 8);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << kBytesAfterSize + dataBytes;
    out.writeRawData("WAVEfmt ", 8);
    out << kFormatBytes << kPcm << channels << kRate << kRate * frameBytes << frameBytes << kBits;
    out.writeRawData("data", 4);
    out << dataBytes;
    return bytes;
}

}  // namespace

void writeWav(const QString& path, const Channels& channels) {
    std::vector<qint16_le> pcm;
    pcm.reserve(channels.size() * channels.front().size());
    // The first channel sets the number of frames, so there must be at least one channel and none
    // may be shorter than it.
    for (std::size_t frame = 0; frame < channels.front().size(); ++frame) {
        for (const Samples& samples : channels) pcm.emplace_back(static_cast<qint16>(qRound(samples[frame] * 32767)));
    }
    const auto dataBytes = static_cast<quint32>(pcm.size() * sizeof(qint16));

    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(header(static_cast<quint16>(channels.size()), dataBytes));
        file.write(reinterpret_cast<const char*>(pcm.data()), dataBytes);
        // An earlier failed write makes the commit fail too, so the writes need no checks of their
        // own.
        if (file.commit()) return;
    }
    throw std::runtime_error((path + ": " + file.errorString()).toStdString());
}

}  // namespace sound
