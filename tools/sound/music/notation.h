#pragma once

#include <string_view>
#include <vector>

/// How music is written down. Time goes in steps, sixteen to a bar. A slip of the pen throws std::invalid_argument.
namespace sound {

inline constexpr int kStepsPerBar = 16;

struct Note {
    int step;
    int steps;
    int pitch;  ///< semitones; middle C is 60
    double velocity = 1;
};

/// Pitches: the bass note, then four voices from low to high.
using Chord = std::vector<int>;

double hertzOf(int pitch);

/// "C4", "F#3", "Bb1".
int readPitch(std::string_view name);

/// "D2 A3 D4 F4 A4".
Chord readChord(std::string_view names);

/// "A4:4 r:4 D5+F5:8 | E5:16": pitches or rests with their lengths. A bar line must stand at the end of a bar.
std::vector<Note> readTune(std::string_view tune);

/// One bar of accompaniment to `chord`, a character a step:
///
///     .  rest                  -  hold                  x ,  drum hit, soft hit
///     r  bass note             f o  its fifth, octave   C c  all four voices, loud or soft
///     1 to 4  one voice        5 to 8  the same voices an octave up
std::vector<Note> readFigure(std::string_view bar, const Chord& chord);

}  // namespace sound
