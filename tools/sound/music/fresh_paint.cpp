/*
 * Writes a looping funk tune as text and hands it to mixDown(). Each part function opens a section
 * with its chords, one a bar, and then adds tracks to it: accompany() takes one-bar figures that
 * follow the chords, play() takes tunes with fixed pitches, placed at a bar of the section. The
 * order of the calls matters, since breakbeat() and vamp() open no section of their own and add to
 * the one their caller has opened.
 */
#include "music/drums.h"
#include "music/mixdown.h"
#include "music/soundtracks.h"

namespace sound {
namespace {

// `decibels` is the level of the finished track, not a boost: the mixdown first divides by the
// track's measured loudness. A quiet voice and a loud one with the same figure therefore end up
// equally loud.
constexpr Instrument kKick{.voice = drums::kick, .decibels = -1.5};
constexpr Instrument kSnare{.voice = drums::snare, .decibels = -6.5, .reverb = 0.2};
constexpr Instrument kClap{.voice = drums::clap, .decibels = -10, .pan = -0.15, .reverb = 0.4};
constexpr Instrument kCongas{.voice = drums::tom, .decibels = -10, .pan = 0.45, .reverb = 0.2};
constexpr Instrument kHat{.voice = drums::closedHat, .decibels = -19, .pan = -0.3};
constexpr Instrument kOpenHat{.voice = drums::openHat, .decibels = -19, .pan = -0.3};
constexpr Instrument kShaker{.voice = drums::shaker, .decibels = -21, .pan = 0.5};
constexpr Instrument kCrash{.voice = drums::crash, .decibels = -15, .pan = 0.2, .reverb = 0.3};
constexpr Instrument kBass{.voice = voices::slapBass, .decibels = -0.5};
// A width of 9 cents means two takes, one 4.5 cents flat on the left and one 4.5 cents sharp on
// the right.
constexpr Instrument kPiano{.voice = voices::electricPiano, .decibels = -4, .width = 9, .reverb = 0.3};
constexpr Instrument kGuitar{.voice = voices::pluck, .decibels = -12, .pan = 0.5, .reverb = 0.15};
constexpr Instrument kStrings{.voice = voices::pad, .decibels = -12, .width = 14, .reverb = 0.6};
constexpr Instrument kHorns{.voice = voices::brass, .decibels = -5, .pan = -0.25, .width = 8, .reverb = 0.35};
constexpr Instrument kLead{.voice = voices::hollowLead, .decibels = -3, .reverb = 0.3, .echo = 0.18};
constexpr Instrument kVibes{.voice = voices::glass, .decibels = -3, .pan = 0.15, .reverb = 0.4, .echo = 0.25};

// The first pitch is the bass, which the figures reach with r, f and o; the other four are the
// voices behind C, c and the digits. Keep five pitches in each chord. The voices move little
// between chords: from kEm9 to kA13 only D4 shifts, down to C#4.
constexpr auto kEm9 = "E2 G3 B3 D4 F#4";
constexpr auto kA13 = "A1 G3 B3 C#4 F#4";
constexpr auto kCmaj9 = "C2 G3 B3 D4 E4";
constexpr auto kB7 = "B1 A3 B3 D#4 G4";
constexpr auto kAm9 = "A1 G3 B3 C4 E4";
constexpr auto kD9 = "D2 F#3 A3 C4 E4";
constexpr auto kGmaj9 = "G1 F#3 A3 B3 D4";
constexpr auto kBm7 = "B1 F#3 A3 B3 D4";

void breakbeat(Song& song) {
    song.accompany(kKick, {"x.....x...x.....", "x..x..x...x..,.."});
    song.accompany(kSnare, {"....x..,.,..x...", "....x..,....x..,"}, "....x..,.,x,x.xx");
    song.accompany(kHat, {"x.x,x.x,x.x,x.x,", "x.x,x.x,x.x,x..."});
    song.accompany(kOpenHat, {"................", "..............x."});
}

void vamp(Song& song) {
    breakbeat(song);
    // Over kEm9 the first figure gives E2 for three steps, E2 again, E3 at step 6, B2 at step 9,
    // E2 for two steps, then B2 and E3.
    song.accompany(kBass, {"r--r..o..fr-.fo.", "r--r..o...r.f-of"}, "r--r..o.r.r.f.o.");
    song.accompany(kPiano, {"C--c..C-..c..C--", "C-..c.C---..c..."});
}

void warmUp(Song& song) {
    song.section({kEm9, kA13, kEm9, kA13});
    vamp(song);
    // The rest of ten steps puts the three rising stabs on steps 10, 12 and 14, as a lead into the
    // theme.
    song.play(kHorns, "r:10 G4+C#5:1 r:1 A4+D5:1 r:1 B4+E5:2", 3);
}

void theme(Song& song) {
    song.section({kEm9, kA13, kEm9, kA13, kEm9, kA13, kCmaj9, kB7});
    vamp(song);
    // Digits from 5 up are the chord voices an octave higher, so over kEm9 a 6 is B4 and a 7 is
    // D5.
    song.accompany(kGuitar, {"..6..6.7..6..7.6", "..6..6.8..6.8..."});
    song.accompany(kClap, {"....x.......x..."});
    song.play(kCrash, "C4:1");
    // The call goes over the kEm9 bars and the answer below over kA13. Bar 3 gets a different,
    // higher answer.
    for (const int bar : {0, 2, 4}) song.play(kLead, "r:2 B4:1 D5:1 E5:2 G5:1 E5:2 r:1 D5:2 E5:2", bar);
    for (const int bar : {1, 5}) song.play(kLead, "F#5:3 E5:3 C#5:2 A4:2 B4:4", bar);
    song.play(kLead, "A5:3 F#5:3 A5:2 B5:6", 3);
    song.play(kLead, "G5:3 E5:3 G5:2 B5:3 A5:3 G5:2 | A5:2 G5:2 D#5:2 B4:6", 6);
}

/// The beat straightens out and the harmony goes for a walk.
void bridge(Song& song) {
    song.section({kAm9, kD9, kGmaj9, kCmaj9, kAm9, kBm7, kCmaj9, kB7});
    song.accompany(kKick, {"x...x...x...x..."});
    song.accompany(kClap, {"....x.......x..."}, "....x.....x.x.xx");
    song.accompany(kOpenHat, {"..x...x...x...x."});
    song.accompany(kShaker, {"x,,,x,,,x,,,x,,x"});
    song.accompany(kBass, {"r-o.r-o.r-o.rfo."});
    song.accompany(kPiano, {"C-----c---..C-.."});
    song.accompany(kStrings, {"C---------------"});
    song.play(kCrash, "C4:1");
    // One tune covers all eight bars. Each bar must add up to sixteen steps before its bar line.
    song.play(kVibes,
              "E5:6 G5:2 B5:4 A5:4 | F#5:6 E5:2 D5:4 r:4 | D5:6 F#5:2 A5:4 G5:4 | E5:6 D5:2 B4:4 r:4 | "
              "C5:3 E5:3 G5:2 B5:4 C6:4 | B5:3 A5:3 F#5:2 D5:4 F#5:4 | G5:3 A5:3 B5:2 D6:4 B5:4 | "
              "B5:8 A5:2 G5:2 D#5:4");
}

/// The bass steps forward; then horns and vibes trade bars.
void jam(Song& song) {
    song.section({kEm9, kA13, kEm9, kA13});
    song.accompany(kKick, {"x.........x....."});
    song.accompany(kShaker, {"x,x,x,x,x,x,x,x,"});
    song.accompany(kClap, {"............x..."}, "....x.......x.xx");
    song.accompany(kGuitar, {"2.23.2.42.23.4.3"});
    for (const int bar : {0, 1, 2, 3}) song.play(kCongas, "r:2 B3:1 B3:3 E3:3 B3:2 E4:3 E3:2", bar);
    // The bass is a written tune here, so this section has no bass figure. Its last bar climbs
    // through B1, C#2, D2 and D#2 to reach the E2 that opens the next section.
    song.play(
        kBass,
        "E2:2 r:1 E3:1 r:1 D3:1 E3:2 G2:2 A2:1 Bb2:1 B2:2 D3:2 | A1:2 r:1 A2:1 r:1 G2:1 A2:2 C#3:2 E3:2 G2:2 F#2:2 | "
        "E2:2 r:1 E3:1 r:1 D3:1 E3:2 G3:2 E3:1 D3:1 B2:2 G2:2 | A2:3 A1:3 A2:2 B1:2 C#2:2 D2:2 D#2:2");

    song.section({kEm9, kA13, kCmaj9, kB7});
    vamp(song);
    song.play(kHorns, "G4+B4+E5:2 r:1 G4+B4+E5:1 r:2 A4+D5+F#5:3 r:1 B4+E5+G5:4");
    song.play(kVibes, "r:2 B5:1 A5:1 F#5:2 E5:1 F#5:2 A5:1 E5:2 C#5:4", 1);
    song.play(kHorns, "G4+B4+E5:2 r:1 G4+B4+E5:1 r:2 B4+D5+G5:3 r:1 D5+G5+B5:4", 2);
    song.play(kVibes, "r:2 B4:1 D#5:1 G5:2 A5:1 B5:2 D#6:1 B5:2 A5:2 G5:2", 3);
}

void themeWithHorns(Song& song) {
    // theme() opens the section, so it has to run before the extra tracks are added.
    theme(song);
    song.accompany(kShaker, {",,x,,,x,,,x,,,x,"});
    song.accompany(kStrings, {"C---------------"});
    // The second stab falls on step 14, just where the lead's phrase in these bars ends.
    for (const int bar : {0, 2, 4}) song.play(kHorns, "G4+B4+E5:1 r:13 G4+B4+D5:1", bar);
    for (const int bar : {1, 3, 5}) song.play(kHorns, "r:12 G4+C#5+F#5:1 r:1 G4+C#5+E5:2", bar);
    song.play(kHorns, "E4+G4+B4:6 r:2 G4+B4+E5:6 r:2 | r:10 A4+D#5+G5:1 r:1 A4+D#5+B5:3", 6);
}

}  // namespace

Channels freshPaint() {
    Song song(122, 0.22);
    // The parts sound in this order. The last one ends on kB7, which pulls back to the kEm9 of
    // warmUp() when the loop starts again.
    for (const auto write : {warmUp, theme, bridge, jam, themeWithHorns}) write(song);
    return mixDown(song, 1.4);
}

}  // namespace sound
