#pragma once

#include <optional>

#include <QString>

#include "base/time.h"

namespace platform {

/// Where the samples of a WAV file lie: 16-bit PCM, mono or stereo.
struct SoundFile {
    QString path;
    int channels = 1;
    int sampleRate = 44100;
    qint64 offset = 0;
    qint64 frames = 0;

    /// Reads the header only. Nothing for a file of any other kind.
    static std::optional<SoundFile> open(const QString& path);

    base::Millis length() const { return base::Millis(1000.0 * static_cast<double>(frames) / sampleRate); }
    /// Empty if the file can no longer be read.
    QByteArray readSamples() const;
};

}  // namespace platform
