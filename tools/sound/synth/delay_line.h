#pragma once

#include <vector>

#include "synth/samples.h"

namespace sound {

/// Hands back what was pushed a fixed time ago.
class DelayLine {
public:
    explicit DelayLine(double seconds) : buffer_(samplesIn(seconds)) {}

    double output() const { return buffer_[position_]; }

    void push(double sample) {
        buffer_[position_] = sample;
        if (++position_ == buffer_.size()) position_ = 0;
    }

private:
    std::vector<double> buffer_;
    std::size_t position_ = 0;
};

}  // namespace sound
