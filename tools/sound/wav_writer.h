#pragma once

#include <QString>

#include "synth/samples.h"

namespace sound {

/// Writes 16-bit PCM, whole or not at all. Throws std::runtime_error when it cannot.
void writeWav(const QString& path, const Channels& channels);

}  // namespace sound
