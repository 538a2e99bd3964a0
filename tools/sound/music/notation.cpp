/*
 * Turns the text notation into notes and pitches. readChord() and readTune() split their text at
 * spaces and pass the names to readPitch(), while readFigure() reads one character a step and lets
 * pitchesOf() look up the chord. Pitches are semitone numbers throughout; hertzOf() turns them
 * into frequencies. Errors in the notation end in reject().
 */
#include "music/notation.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

constexpr int kOctave = 12;
constexpr int kFifth = 7;
constexpr int kDrumPitch = 60;
constexpr double kSoft = 0.45;

[[noreturn]] void reject(std::string_view problem, std::string_view text) {
    throw std::invalid_argument(std::string(problem) + ": " + std::string(text));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    // Two spaces in a row give an empty word, which the readers then reject. Empty text gives no
    // words at all.
    for (std::string word; std::getline(stream, word, separator);) words.push_back(word);
    return words;
}

std::vector<int> pitchesOf(char symbol, const Chord& chord) {
    if (symbol >= '1' && symbol <= '4') return {chord.at(symbol - '0')};
    // Subtracting '4' maps 5 to 8 onto voices 1 to 4, so 7 is voice 3 an octave up.
    if (symbol >= '5' && symbol <= '8') return {chord.at(symbol - '4') + kOctave};
    switch (symbol) {
        case '.':
        // A hold makes no note of its own, as readFigure() has already added it to the note
        // before.
        case '-': return {};
        case 'x':
        case ',': return {kDrumPitch};
        case 'r': return {chord.front()};
        case 'f': return {chord.front() + kFifth};
        case 'o': return {chord.front() + kOctave};
        case 'C':
        case 'c': return {chord.begin() + 1, chord.end()};
        default: reject("unknown symbol", {&symbol, 1});
    }
}

}  // namespace

double hertzOf(int pitch) {
    constexpr int kConcertA = 69;
    // Twelve semitones double the frequency: 69 gives 440 Hz and 57 gives 220.
    return 440 * std::exp2(static_cast<double>(pitch - kConcertA) / kOctave);
}

int readPitch(std::string_view name) {
    // The dots stand for the black keys, so a letter's position is its distance from C in
    // semitones. F#3 is 4 * 12 + 5 + 1 = 54, and Bb1 is 2 * 12 + 11 - 1 = 34.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    if (name.size() < 2 || kScale.find(name[0]) == std::string_view::npos) reject("not a pitch", name);
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    return (name.back() - '0' + 1) * kOctave + static_cast<int>(kScale.find(name[0])) + accidental;
}

Chord readChord(std::string_view names) {
    Chord chord;
    for (const std::string& name : split(names, ' ')) chord.push_back(readPitch(name));
    return chord;
}

std::vector<Note> readTune(std::string_view tune) {
    std::vector<Note> notes;
    int step = 0;
    for (const std::string& word : split(tune, ' ')) {
        if (word == "|") {
            // The length is checked only at a bar line, so a tune may end early, and a long note
            // may cross bars where no line is written.
            if (step % kStepsPerBar != 0) reject("a bar of the wrong length", tune);
            continue;
        }
        const std::vector<std::string> halves = split(word, ':');
        if (halves.size() != 2) reject("not a note", word);
        const int steps = std::stoi(halves[1]);
        for (const std::string& name : split(halves[0], '+')) {
            if (name != "r") notes.push_back({step, steps, readPitch(name)});
        }
        // Time moves on once a word: the pitches joined by + start together, and a rest just takes
        // up its steps.
        step += steps;
    }
    return notes;
}

std::vector<Note> readFigure(std::string_view bar, const Chord& chord) {
    if (bar.size() != kStepsPerBar) reject("a bar of the wrong length", bar);
    std::vector<Note> notes;
    for (int step = 0; step < kStepsPerBar; ++step) {
        int steps = 1;
        while (step + steps < kStepsPerBar && bar[step + steps] == '-') ++steps;
        const double velocity = bar[step] == ',' || bar[step] == 'c' ? kSoft : 1;
        for (const int pitch : pitchesOf(bar[step], chord)) notes.push_back({step, steps, pitch, velocity});
    }
    return notes;
}

}  // namespace sound
