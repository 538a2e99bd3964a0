/*
 * Records each track on a tape as long as the song, levels and pans it, and adds it to a stereo
 * mix and two mono effect sends. Once all tracks are in, finish() runs the sends through echo and
 * reverb and adds the results to the mix. Everything is circular: notes wrap from the end of the
 * tape to its start, and the effects are warmed up on the song's end.
 */
#include "music/mixdown.h"

#include <map>

#include "synth/delay_line.h"
#include "synth/envelope.h"
#include "synth/oscillator.h"
#include "synth/reverb.h"

namespace sound {
namespace {

constexpr std::size_t kSides = 2;
constexpr double kLevelWindowSeconds = 0.2;
constexpr int kStepsPerBeat = 4;
constexpr int kEchoSteps = 3;

/// A dotted-eighth echo that bounces from left to right.
class Echo {
public:
    explicit Echo(double seconds) : left_(seconds), right_(seconds) {}

    std::array<double, kSides> operator()(double input) {
        // Both outputs are read before either line is fed, so each side works with the other's
        // delayed sound. The input enters on the left only: it is heard there after one delay, on
        // the right after two, and on the left again after three, scaled by 0.75 and 0.45 on the
        // way.
        const std::array output{left_.output(), right_.output()};
        left_.push(tone_.bandPass(input + 0.45 * output[1], 1300, 0.4));
        right_.push(0.75 * output[0]);
        return output;
    }

private:
    DelayLine left_, right_;
    Filter tone_;
};

/// One track's notes on a loop of tape, all tuned off by `cents`.
Samples record(const Song& song, const Song::Track& track, double cents) {
    Samples tape(samplesIn(song.seconds()));
    // Each pitch and length is synthesised once and then reused. Velocity is not part of the key
    // because it is applied as a gain afterwards.
    std::map<std::pair<int, int>, Samples> takes;
    Noise touch;
    for (const Note& note : track.notes) {
        Samples& take = takes[{note.pitch, note.steps}];
        if (take.empty()) {
            take =
                track.instrument->voice(hertzOf(note.pitch) * std::exp2(cents / 1200), note.steps * song.stepSeconds());
        }
        const auto gain = static_cast<float>(note.velocity * (1 + 0.07 * touch()));
        std::size_t position = samplesIn(song.timeOf(note.step));
        for (const float sample : take) {
            // The part of a note beyond the end lands at the start: on a tape of 10 samples, a
            // take of 5 from position 8 fills 8, 9, 0, 1 and 2.
            if (position >= tape.size()) position -= tape.size();
            tape[position++] += gain * sample;
        }
    }
    return tape;
}

class Desk {
public:
    // The two later buffers are copies of hallSend_, so it must stay declared before them. The
    // song is held by reference and must outlive the desk.
    explicit Desk(const Song& song)
        : song_(song), hallSend_(samplesIn(song.seconds())), echoSend_(hallSend_), mix_(kSides, hallSend_) {
        const double beat = kStepsPerBeat * song.stepSeconds();
        // One beat is mapped to 0 to 1. The dip is deepest on the beat, gone by 0.55, and returns
        // just before the next beat.
        const Envelope dip{{0, 1}, {0.1, 0.9}, {0.55, 0}, {0.97, 0}, {1, 1}};
        dip_ = render(song.seconds(), [&](double time) { return dip(time / beat - std::floor(time / beat)); });
    }

    void add(const Song::Track& track) {
        const Instrument& instrument = *track.instrument;
        Samples tape = record(song_, track, -instrument.width / 2);
        // The level is measured on the first take and used for both sides. The square roots keep
        // the total power the same wherever the track is panned: 0.5 gives 0.71 on the left and
        // 1.22 on the right.
        const double level = fromDecibels(instrument.decibels) / loudness(tape, kLevelWindowSeconds);
        route(tape, instrument, 0, level * std::sqrt(1 - instrument.pan));
        if (instrument.width > 0) tape = record(song_, track, instrument.width / 2);
        route(tape, instrument, 1, level * std::sqrt(1 + instrument.pan));
    }

    // Call this last and once, since it moves the mix out of the desk.
    Channels finish(double hallSeconds) {
        addReturn(echoSend_, Echo(kEchoSteps * song_.stepSeconds()));
        addReturn(hallSend_, Reverb(hallSeconds));
        return std::move(mix_);
    }

private:
    void route(const Samples& tape, const Instrument& instrument, std::size_t side, double gain) {
        for (std::size_t i = 0; i < tape.size(); ++i) {
            // With a pumping of 0.5 the track falls to half its gain on the beat.
            const double sample = tape[i] * gain * (1 - instrument.pumping * dip_[i]);
            mix_[side][i] += static_cast<float>(sample);
            // Both sides add to the same mono send, hence the division.
            hallSend_[i] += static_cast<float>(sample * instrument.reverb / kSides);
            echoSend_[i] += static_cast<float>(sample * instrument.echo / kSides);
        }
    }

    /// The effect hears the song's last seconds first, so its tail is already there when the song begins.
    template <typename Effect>
    void addReturn(const Samples& send, Effect effect) {
        // The song must last at least this long.
        constexpr double kRunUpSeconds = 8;
        for (std::size_t i = send.size() - samplesIn(kRunUpSeconds); i < send.size(); ++i) effect(send[i]);
        for (std::size_t i = 0; i < send.size(); ++i) {
            const auto wet = effect(send[i]);
            for (std::size_t side = 0; side < kSides; ++side) mix_[side][i] += static_cast<float>(wet[side]);
        }
    }

    const Song& song_;
    Samples hallSend_;
    Samples echoSend_;
    Channels mix_;
    Samples dip_;  ///< 1 on each beat, where the kick drum wants room
};

}  // namespace

Channels mixDown(const Song& song, double hallSeconds) {
    Desk desk(song);
    for (const Song::Track& track : song.tracks()) desk.add(track);
    return desk.finish(hallSeconds);
}

}  // namespace sound
