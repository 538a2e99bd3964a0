#pragma once

#include "synth/samples.h"

namespace sound {

/// Plays one note, held for `seconds`; its release comes on top.
using Voice = Samples (*)(double hertz, double seconds);

namespace voices {

Samples synthBass(double hertz, double seconds);
Samples slapBass(double hertz, double seconds);
Samples pad(double hertz, double seconds);
Samples pluck(double hertz, double seconds);
Samples brass(double hertz, double seconds);
Samples sawLead(double hertz, double seconds);
Samples hollowLead(double hertz, double seconds);
Samples electricPiano(double hertz, double seconds);
Samples glass(double hertz, double seconds);

}  // namespace voices
}  // namespace sound
