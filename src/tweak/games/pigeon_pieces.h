#pragma once

#include "stage/node.h"
#include "tweak/games/pigeon_rules.h"

/// The look of the pigeon game's actors. They know nothing of its counts.
namespace tweak {

/// A pigeon that flaps along `flight` and then removes itself.
void addBird(stage::Node& sky, const Flight& flight);

/// A falling dropping; its frame 2 is one of a few splats, picked by `serial`.
stage::Node& addDropping(stage::Node& layer, int serial);
/// Spreads it out, and gives it room for a finger.
void splat(stage::Node& dropping);
/// A glint where the paint is clean again, which removes itself.
void addGlint(stage::Node& parent, QPointF spot);

/// The card that explains the game. Its origin is its centre.
stage::Node& addStartCard(stage::Node& parent, const std::string& name);

}  // namespace tweak
