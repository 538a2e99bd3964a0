#pragma once

#include "career/records/character_record.h"
#include "stage/node.h"

namespace racing {

/// A team's logo is drawn on a square of this side around the origin.
inline constexpr double kLogoSize = 200;

stage::PicturePtr teamLogo(int team);
/// Where the team meets: fills the stage.
stage::PicturePtr teamHangout(int team);

/// A racer's face and clothes, the same every time.
career::Looks looksOf(int racer);

/// Adds the leader's portrait in the team's colours, with a plate for the name along its foot.
stage::Node& addLeaderPortrait(stage::Node& parent, int team, const QRectF& box);
/// Adds the shade and the padlock that lie over a portrait while it is locked.
void addPortraitLock(stage::Node& parent, const QRectF& box);

}  // namespace racing
