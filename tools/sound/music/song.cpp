/*
 * Turns chords, figures and tunes into one list of notes per instrument, placing each note by the
 * first bar of the section open at that moment.
 */
#include "music/song.h"

#include <algorithm>

namespace sound {

void Song::section(const std::vector<std::string_view>& chords) {
    // Needs the outgoing section's bar count, so it must run before the chords are cleared.
    firstBar_ += bars();
    chords_.clear();
    for (const std::string_view chord : chords) chords_.push_back(readChord(chord));
}

void Song::accompany(const Instrument& instrument, const std::vector<std::string_view>& figure, std::string_view fill) {
    for (int bar = 0; bar < bars(); ++bar) {
        const bool filled = bar == bars() - 1 && !fill.empty();
        add(instrument, readFigure(filled ? fill : figure[bar % figure.size()], chords_[bar]), bar);
    }
}

void Song::play(const Instrument& instrument, std::string_view tune, int bar) {
    add(instrument, readTune(tune), bar);
}

void Song::add(const Instrument& instrument, const std::vector<Note>& notes, int bar) {
    // Tracks are matched by the instrument's address, so an equal copy would get a track of its
    // own.
    auto track = std::ranges::find(tracks_, &instrument, &Track::instrument);
    if (track == tracks_.end()) track = tracks_.insert(track, {&instrument, {}});
    for (Note note : notes) {
        note.step += (firstBar_ + bar) * kStepsPerBar;
        track->notes.push_back(note);
    }
}

}  // namespace sound
