/*
 * Writes a looping synthesiser song as text and hands it to mixDown(). Each part function opens
 * one or more sections with their chords, one a bar, and lays pads, bass, drums and melodies over
 * them. A part adds to the section opened last, so section() has to come before its tracks. The
 * shared figures at the top follow whatever chord is sounding, which lets several parts use them
 * unchanged.
 */
#include "music/drums.h"
#include "music/mixdown.h"
#include "music/soundtracks.h"

namespace sound {
namespace {

constexpr Instrument kKick{.voice = drums::kick, .decibels = -2};
constexpr Instrument kSnare{.voice = drums::snare, .decibels = -6, .reverb = 0.6};
constexpr Instrument kToms{.voice = drums::tom, .decibels = -6, .pan = -0.2, .reverb = 0.4};
constexpr Instrument kHat{.voice = drums::closedHat, .decibels = -20, .pan = 0.3};
constexpr Instrument kOpenHat{.voice = drums::openHat, .decibels = -19, .pan = -0.25, .reverb = 0.1};
// The crash ignores its pitch, so the width does not detune it; being above zero, it makes the
// desk record a separate take for the right side.
constexpr Instrument kCrash{.voice = drums::crash, .decibels = -14, .width = 1, .reverb = 0.4};
constexpr Instrument kRiser{.voice = drums::riser, .decibels = -13, .reverb = 0.6};
// Bass and pad make room for the kick: on each beat the bass drops to 0.5 of its gain and the pad
// to 0.45.
constexpr Instrument kBass{.voice = voices::synthBass, .decibels = -2, .pumping = 0.5};
constexpr Instrument kPad{.voice = voices::pad, .decibels = -7, .width = 16, .reverb = 0.5, .pumping = 0.55};
constexpr Instrument kArpeggio{.voice = voices::pluck, .decibels = -11, .pan = -0.3, .reverb = 0.25, .echo = 0.55};
constexpr Instrument kVerseLead{.voice = voices::hollowLead, .decibels = -5.5, .reverb = 0.4, .echo = 0.4};
constexpr Instrument kLead{.voice = voices::sawLead, .decibels = -0.5, .width = 6, .reverb = 0.4, .echo = 0.35};
constexpr Instrument kHarmony{.voice = voices::brass, .decibels = -8, .pan = 0.35, .reverb = 0.5};
constexpr Instrument kBells{.voice = voices::glass, .decibels = -6, .pan = 0.2, .reverb = 0.6, .echo = 0.5};

// Neighbouring chords share most of their upper voices. From kDm to kBb only A3 moves, up to Bb3,
// and from kAsus to kA only D4 moves, down to C#4.
constexpr auto kDm = "D2 A3 D4 F4 A4";
constexpr auto kBb = "Bb1 Bb3 D4 F4 A4";
constexpr auto kF = "F2 A3 C4 F4 A4";
constexpr auto kC = "C2 G3 C4 E4 G4";
constexpr auto kGm = "G1 Bb3 D4 F4 G4";
constexpr auto kAm = "A1 A3 C4 E4 G4";
constexpr auto kAsus = "A1 A3 D4 E4 A4";
constexpr auto kA = "A1 A3 C#4 E4 A4";

constexpr auto kWholeBar = "C---------------";
constexpr auto kFourOnTheFloor = "x...x...x...x...";
constexpr auto kBackbeat = "....x.......x...";
constexpr auto kEighthsBass = "r-r-r-r-r-r-r-o-";
// Without holds each step is struck anew, sixteen short notes a bar against the eight of
// kEighthsBass.
constexpr auto kDrivingBass = "rrorrrorrrorrror";
// The single 6 is the second voice an octave up: over kDm the figure leaps to D5 near the end of
// the bar.
constexpr auto kRollingArpeggio = "1342134213421364";
// The rest fills the first half of the bar, so the toms tumble down from A3 to A2 in the second
// half.
constexpr auto kTomFill = "r:8 A3:1 A3:1 F3:1 F3:1 D3:1 D3:1 A2:2";

void intro(Song& song) {
    song.section({kDm, kDm, kBb, kC});
    song.accompany(kPad, {kWholeBar});
    song.accompany(kArpeggio, {kRollingArpeggio});
    song.accompany(kBass, {kEighthsBass});
    song.accompany(kKick, {"x.......x......."}, kFourOnTheFloor);
    song.accompany(kHat, {"..x...x...x...x."});
    // The bar of rest is written out so that the phrase comes back in the third bar.
    song.play(kBells, "A5:3 F5:3 D5:10 | r:16 | A5:3 F5:3 D5:10 | r:8 E5:4 G5:4");
    song.play(kSnare, "r:12 C4:2 C4:1 C4:1", 3);
}

void verse(Song& song) {
    song.section({kDm, kDm, kBb, kBb, kGm, kGm, kAm, kAm});
    song.accompany(kPad, {kWholeBar});
    song.accompany(kArpeggio, {"1..3..2.1..3..4."});
    song.accompany(kBass, {kEighthsBass, "r-r-r-r-r-r-f-or"});
    song.accompany(kKick, {kFourOnTheFloor});
    song.accompany(kSnare, {kBackbeat}, "....x.......x.,x");
    song.accompany(kHat, {",.x.,.x.,.x.,.x,"});
    song.play(kCrash, "C4:1");
    // The phrases of the first, third and fifth bars wait one beat before they enter. The last
    // note stops four steps early and leaves a breath before climb().
    song.play(kVerseLead,
              "r:4 A4:2 D5:2 E5:2 F5:4 E5:2 | D5:6 A4:6 r:4 | r:4 Bb4:2 D5:2 E5:2 F5:4 G5:2 | F5:6 D5:6 r:4 | "
              "r:4 G4:2 Bb4:2 D5:2 F5:4 E5:2 | D5:6 Bb4:6 D5:4 | C5:6 E5:6 C5:4 | A4:12");
}

void climb(Song& song) {
    song.section({kBb, kC, kAsus, kA});
    song.accompany(kPad, {kWholeBar});
    // In the second figure each group of four starts on a higher voice: 1, 2, 3, then 6.
    song.accompany(kArpeggio, {"1234123412341234"}, "1234234634676788");
    song.accompany(kBass, {kDrivingBass});
    song.accompany(kKick, {kFourOnTheFloor}, "x...x...x.......");
    song.accompany(kSnare, {kBackbeat}, "x.,.x.,,........");
    song.accompany(kHat, {",,x,,,x,,,x,,,x,"});
    song.play(kToms, kTomFill, 3);
    // A single note of 32 steps spans bars 2 and 3. The riser shapes its swell to that length, so
    // it peaks right before the chorus and its crash.
    song.play(kRiser, "C4:32", 2);
    song.play(kVerseLead, "D5:3 D5:3 F5:2 D5:4 Bb4:4 | E5:3 E5:3 G5:2 E5:4 C5:4 | E5:3 E5:3 A5:10");
    // The verse lead plays bars 0 to 2 and the main lead takes over in bar 3, rising through A4,
    // C#5, E5 and G5 to the A5 that opens the chorus.
    song.play(kLead, "r:4 A4:2 C#5:2 E5:4 G5:4", 3);
}

void chorus(Song& song) {
    song.section({kDm, kBb, kF, kC, kDm, kBb, kGm, kA});
    song.accompany(kPad, {kWholeBar});
    song.accompany(kArpeggio, {kRollingArpeggio});
    song.accompany(kBass, {kDrivingBass});
    song.accompany(kKick, {kFourOnTheFloor});
    song.accompany(kSnare, {kBackbeat}, "....x...........");
    song.accompany(kHat, {"x,.,x,.,x,.,x,.,"});
    song.accompany(kOpenHat, {"..x...x...x...x."});
    // The first length only sets the distance to the second hit: 64 steps are four bars, so it
    // falls where kDm returns. The crash itself ignores its length.
    song.play(kCrash, "C4:64 C4:1");
    song.play(kToms, kTomFill, 7);
    song.play(kLead,
              "A5:3 F5:3 D5:2 A5:3 G5:3 F5:2 | F5:6 D5:6 r:2 F5:2 | A5:3 F5:3 C5:2 A5:3 Bb5:3 A5:2 | "
              "G5:10 r:2 E5:2 G5:2 | A5:3 F5:3 D5:2 A5:3 C6:3 A5:2 | D6:6 A5:6 F5:4 | "
              "G5:3 A5:3 Bb5:2 A5:3 G5:3 F5:2 | E5:12");
}

/// The drums drop out and creep back in.
void emptyRoad(Song& song) {
    song.section({kBb, kC, kAm, kDm});
    song.accompany(kPad, {kWholeBar});
    song.accompany(kBass, {"r-----------r---"});
    song.play(kCrash, "C4:1");
    song.play(kBells, "F5:6 A5:6 D6:4 | C6:6 G5:6 E5:4 | E5:6 A5:6 C6:4 | A5:12");

    // A second section lets the beat return while the first stays without kick, snare or hats.
    song.section({kGm, kBb, kAsus, kA});
    song.accompany(kPad, {kWholeBar});
    song.accompany(kArpeggio, {kRollingArpeggio});
    song.accompany(kBass, {kEighthsBass}, kDrivingBass);
    song.accompany(kKick, {"x.....x.x......."}, kFourOnTheFloor);
    song.accompany(kSnare, {"............x..."}, ",.,.,.,.,,,,xxxx");
    // The swell again covers the last two bars and leads into the crash of the last chorus.
    song.play(kRiser, "C4:32", 2);
    song.play(kBells, "D5:6 G5:6 Bb5:4 | A5:6 F5:6 D5:4 | E5:8 D5:8 | C#5:8 E5:8");
}

void lastChorus(Song& song) {
    // chorus() opens the section, so it must come before the added tracks.
    chorus(song);
    // The harmony has the lead's rhythm note for note and stays below it. If the lead in chorus()
    // changes, this has to change with it.
    song.play(kHarmony,
              "F5:3 D5:3 A4:2 F5:3 E5:3 D5:2 | D5:6 Bb4:6 r:2 D5:2 | F5:3 C5:3 A4:2 F5:3 G5:3 F5:2 | "
              "E5:10 r:2 C5:2 E5:2 | F5:3 D5:3 A4:2 F5:3 A5:3 F5:2 | F5:6 F5:6 D5:4 | "
              "Bb4:3 C5:3 D5:2 F5:3 D5:3 D5:2 | C#5:12");
    // The long rests cross bar lines. The bells come in at step 8 of bars 1, 3 and 7, while the
    // lead has long notes.
    song.play(kBells, "r:24 F6:2 D6:2 Bb5:4 | r:24 G6:2 E6:2 C6:4 | r:56 A6:2 E6:2 C#6:4");
}

}  // namespace

Channels sodiumLights() {
    Song song(104, 0);
    // The song ends on kA, which leads back to the kDm of intro() when the loop comes round.
    for (const auto write : {intro, verse, climb, chorus, emptyRoad, lastChorus}) write(song);
    return mixDown(song, 2.6);
}

}  // namespace sound
