/*
 * Builds titles, arrows, steppers and counters under a parent that the caller names, and returns
 * the new node for further changes. The buttons turn a press into a signed step for the caller's
 * function, and hold no position or limit themselves.
 */
#include "tweak/pieces.h"

#include "stage/stage.h"
#include "ui/heading.h"
#include "ui/paint.h"

namespace tweak {
namespace {

constexpr double kTitleX = 730.4;

}  // namespace

stage::Node& addTitle(stage::Node& parent, const std::string& name, const QString& text) {
    stage::Node& title = parent.add(name).setX(kTitleX);
    title.add<ui::Heading>("", ui::HeadingSpec{.box = {0, 19, 220, 44}, .text = text, .size = 40, .accent = ui::kIon});
    return title;
}

void slideTitle(stage::Node& title, base::Millis time) {
    // Starts at the stage's right edge and ends at the x that addTitle() uses, so both must share
    // kTitleX.
    title.setX(stage::kWidth).tween({.x = kTitleX, .time = time, .ease = QEasingCurve::OutBounce});
}

stage::Node& addEdgeArrow(stage::Node& parent, const std::string& name, int step, std::function<void(int)> stepped) {
    return parent.add<ui::Button>(name, ui::edgeArrow({stage::kWidth / 2, 310}, step))
        .onPress([step, stepped = std::move(stepped)] { stepped(step); });
}

ui::Stepper& addStepper(stage::Node& parent, const std::string& name, const ui::StepperSpec& spec,
                        const std::function<void(int)>& stepped) {
    auto& stepper = parent.add<ui::Stepper>(name, spec);
    // Each button keeps its own copy of the function, so it is not moved.
    stepper.less().onPress([stepped] { stepped(-1); });
    stepper.more().onPress([stepped] { stepped(1); });
    return stepper;
}

stage::Text& addCounter(stage::Node& parent, const std::string& name) {
    // The top row ends at 12 + 58 = 70, so this line spans 78 to 98.
    const QRectF line(kTopRow.left(), kTopRow.bottom() + 8, kTopRow.width(), 20);
    return parent.add<stage::Text>(name, line, ui::captionStyle(14, ui::kWhite).centred());
}

void bounceIn(stage::Node& piece, double restingY, double distance, base::Millis time) {
    // With a resting y of 100, a distance of -50 starts the piece at 50, above its place.
    piece.setY(restingY + distance).tween({.y = restingY, .time = time, .ease = QEasingCurve::OutBounce});
}

}  // namespace tweak
