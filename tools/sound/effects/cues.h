#pragma once

#include "synth/samples.h"

/// The interface's answers to the player. Those with a pitch keep to D minor and F major, like the career's music.
namespace sound::cues {

Samples tap();
Samples sceneChange();
Samples flip();
Samples tick();
Samples doubleTick();
Samples beep();
Samples swishUp();
Samples swishDown();
Samples plop();

Samples goal();
Samples victory();
Samples defeat();

}  // namespace sound::cues
