#pragma once

#include <string_view>
#include <vector>

#include "music/notation.h"
#include "music/voices.h"

namespace sound {

/// A voice and its place in the mix.
struct Instrument {
    Voice voice;
    double decibels;     ///< the level of its loudest moment, against the other instruments
    double pan = 0;      ///< -1 is left, 1 is right
    double width = 0;    ///< how far its left and right copies are tuned apart, in cents
    double reverb = 0;   ///< the share sent to the hall
    double echo = 0;     ///< the share sent to the echo
    double pumping = 0;  ///< how far it gives way on every beat, from 0 to 1
};

/// A score, written section by section.
class Song {
public:
    struct Track {
        const Instrument* instrument;
        std::vector<Note> notes;
    };

    /// `swing` delays every second step by that share of a step.
    Song(double beatsPerMinute, double swing) : stepSeconds_(15 / beatsPerMinute), swing_(swing) {}

    /// Begins a section with one bar for each chord. What is played next goes into it.
    void section(const std::vector<std::string_view>& chords);
    /// Repeats the bars of `figure` (see readFigure) through the section; a `fill` takes the place of the last.
    void accompany(const Instrument& instrument, const std::vector<std::string_view>& figure,
                   std::string_view fill = {});
    /// Plays a tune (see readTune) from the section's bar `bar`, counted from 0.
    void play(const Instrument& instrument, std::string_view tune, int bar = 0);

    const std::vector<Track>& tracks() const { return tracks_; }
    double stepSeconds() const { return stepSeconds_; }
    double timeOf(int step) const { return (step + (step % 2) * swing_) * stepSeconds_; }
    double seconds() const { return timeOf((firstBar_ + bars()) * kStepsPerBar); }

private:
    int bars() const { return static_cast<int>(chords_.size()); }
    void add(const Instrument& instrument, const std::vector<Note>& notes, int bar);

    double stepSeconds_;
    double swing_;
    std::vector<Track> tracks_;
    int firstBar_ = 0;           ///< of the current section
    std::vector<Chord> chords_;  ///< of the current section
};

}  // namespace sound
