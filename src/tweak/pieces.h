#pragma once

#include "ui/choice.h"
#include "ui/stepper.h"

/// Small pieces that several panels of tweak mode have alike.
namespace tweak {

/// Where a step's or a page's own choices stand: between the logo and the title.
inline constexpr QRectF kTopRow{284, 12, 416, 58};

/// A title in the top right corner.
stage::Node& addTitle(stage::Node& parent, const std::string& name, const QString& text);
/// Bounces such a title in from the right edge.
void slideTitle(stage::Node& title, base::Millis time);

/// An arrow at the left edge for a `step` of -1, at the right for 1.
stage::Node& addEdgeArrow(stage::Node& parent, const std::string& name, int step, std::function<void(int)> stepped);
/// A stepper whose two buttons report -1 and 1.
ui::Stepper& addStepper(stage::Node& parent, const std::string& name, const ui::StepperSpec& spec,
                        const std::function<void(int)>& stepped);
/// A small line beneath the top row, for "3 / 14".
stage::Text& addCounter(stage::Node& parent, const std::string& name);

/// Moves a piece down by `distance`, or up, and lets it bounce to `restingY`.
void bounceIn(stage::Node& piece, double restingY, double distance, base::Millis time = 1s);

}  // namespace tweak
