/*
 * Builds the interface's sounds from layers of short synthesised gestures. Melodies are written as
 * text and played by phrase through whichever voice it is given, while click and swish make the
 * shapes that several cues share. A cue starts with one layer, mixes in others with addTo at a
 * time in seconds and a gain, and ends in inRoom, which sets the whole mix in one space.
 */
#include "effects/cues.h"

#include "music/drums.h"
#include "music/notation.h"
#include "music/voices.h"
#include "synth/gestures.h"
#include "synth/oscillator.h"
#include "synth/reverb.h"

namespace sound::cues {
namespace {

Samples phrase(Voice voice, double stepSeconds, std::string_view tune) {
    Samples mix;
    // A tune lists pitches with their lengths in steps, "+" joins a chord and "r" rests. At 0.055
    // seconds a step, "D5:1 A5:1 D6:2" starts its notes at 0, 0.055 and 0.11 seconds. Notes are
    // summed, so their tails may overlap.
    for (const Note& note : readTune(tune)) {
        addTo(mix, voice(hertzOf(note.pitch), note.steps * stepSeconds), note.step * stepSeconds);
    }
    return mix;
}

/// A small switch with a pitch to it.
Samples click(std::string_view note, double decaySeconds) {
    const double hertz = hertzOf(readPitch(note));
    // The pitch drops quickly onto the note: D6, about 1175 hertz, is entered from about 1527. The
    // layer below starts an octave lower and falls another octave, which gives the click some
    // body.
    Samples mix = blip(1.3 * hertz, hertz, decaySeconds);
    addTo(mix, blip(hertz / 2, hertz / 4, 0.6 * decaySeconds), 0, 0.5);
    addTo(mix, burst(4200, 0.002), 0, 0.4);
    return mix;
}

Samples swish(double fromHertz, double toHertz) {
    const Envelope level{{0, 0}, {0.08, 0.3}, {0.22, 1}, {0.36, 0.35}, {0.6, 0}};
    Samples mix = whoosh({{0, fromHertz}, {0.45, toHertz}}, level, 2.2);
    // A second layer at a third of the frequency follows the same curve. For swishUp it climbs
    // from about 167 to 1133 hertz beneath 500 to 3400.
    addTo(mix, whoosh({{0, fromHertz / 3}, {0.45, toHertz / 3}}, level, 6), 0, 0.5);
    return inRoom(mix, 0.5, 0.25);
}

}  // namespace

Samples tap() {
    return inRoom(click("D6", 0.016), 0.2, 0.12);
}

Samples sceneChange() {
    Samples mix = phrase(voices::glass, 0.055, "D5:1 A5:1 D6:2");
    // The thump ends at 73 hertz, close to D2, so it agrees with the tune above.
    addTo(mix, blip(190, 73, 0.05), 0, 0.9);
    addTo(mix, whoosh({{0, 1500}, {0.3, 6000}}, {{0, 0}, {0.08, 1}, {0.3, 0}}, 2), 0, 0.16);
    return inRoom(mix, 0.6, 0.3);
}

Samples flip() {
    Samples mix = blip(420, 880, 0.028);
    addTo(mix, whoosh({{0, 1400}, {0.12, 4200}}, {{0, 0}, {0.04, 1}, {0.12, 0}}, 2), 0, 0.18);
    addTo(mix, click("F6", 0.01), 0.07, 0.5);
    return inRoom(mix, 0.25, 0.15);
}

Samples tick() {
    return inRoom(click("A6", 0.008), 0.15, 0.1);
}

Samples doubleTick() {
    Samples mix = click("A5", 0.012);
    addTo(mix, click("D6", 0.016), 0.055);
    return inRoom(mix, 0.2, 0.12);
}

Samples beep() {
    const double hertz = hertzOf(readPitch("E6"));
    // The sine counts in turns, not radians, so hertz times seconds is enough. A little of the
    // third harmonic gives the tone its edge.
    const auto buzzer = [&](double time) { return sine(hertz * time) + 0.15 * sine(3 * hertz * time); };
    // The short fades keep the tone from clicking where it starts and stops.
    return inRoom(faded(render(0.1, buzzer), 0.004, 0.03), 0.2, 0.1);
}

Samples swishUp() {
    return swish(500, 3400);
}

Samples swishDown() {
    return swish(3000, 450);
}

Samples plop() {
    Samples mix = blip(190, 760, 0.026);
    addTo(mix, blip(220, 90, 0.02), 0, 0.6);
    addTo(mix, burst(1700, 0.022), 0.012, 0.3);
    addTo(mix, blip(700, 1500, 0.01), 0.09, 0.22);
    return inRoom(mix, 0.2, 0.1);
}

Samples goal() {
    Samples mix = phrase(voices::glass, 0.075, "F5:1 A5:1 C6:1 F6:2 C6:1 F6+A6:8");
    // The piano's first chord lasts 6 steps, as long as the run of single notes above, so both
    // final chords fall together at 0.45 seconds.
    addTo(mix, phrase(voices::electricPiano, 0.075, "F4+C5:6 F4+A4+C5:8"), 0, 0.45);
    return inRoom(mix, 1.2, 0.4);
}

Samples victory() {
    constexpr double kStep = 0.105;
    // The opening takes 12 steps, or 1.26 seconds, and the final chord follows. The other parts
    // count or rest the same 12 steps to meet it, so a length changed in one part must be changed
    // in the rest.
    Samples mix = phrase(voices::brass, kStep, "F4+Bb4+D5:2 F4+Bb4+D5:1 Bb4+D5+F5:3 G4+C5+E5:2 G4+C5+E5:1 C5+E5+G5:3");
    addTo(mix, phrase(voices::brass, kStep, "r:12 A4+C5+F5+A5:11"), 0);
    addTo(mix, phrase(voices::synthBass, kStep, "Bb1:3 Bb2:3 C2:3 C3:3 F2:11"), 0, 1.4);
    addTo(mix, phrase(drums::kick, kStep, "C2:6 C2:6 C2:1"), 0, 1.4);
    // Three quick strokes on steps 9, 10 and 11 lead into the crash on step 12.
    addTo(mix, phrase(drums::snare, kStep, "r:3 G3:6 G3:1 G3:1 G3:1"), 0, 0.9);
    addTo(mix, phrase(drums::crash, kStep, "r:12 C4:1"), 0, 0.7);
    addTo(mix, phrase(voices::glass, kStep, "r:13 F6:1 A6:1 C7:1 F7:4"), 0, 0.5);
    return inRoom(mix, 1.4, 0.35);
}

Samples defeat() {
    constexpr double kStep = 0.12;
    Samples mix = phrase(voices::electricPiano, kStep, "Bb3+D4+Bb4:3 A3+E4+A4:3 G3+C#4+E4:3 F3+A3+D4:9");
    addTo(mix, phrase(voices::synthBass, kStep, "G2:3 A2:3 A1:3 D2:8"), 0, 0.9);
    // The falling tone starts with the last chord, after three chords of 3 steps.
    addTo(mix, blip(220, 40, 0.2), 9 * kStep, 0.7);
    return inRoom(mix, 1.3, 0.35);
}

}  // namespace sound::cues
