/*
 * Turns touches and keys into calls on the Cockpit and keeps the pictures of the controls in step
 * with them. The constructor builds the nodes and wires the touches, while takeKeys() connects the
 * keys when its caller chooses; both paths meet in the work methods and shift(), so a finger and a
 * key have the same effect. Between events it remembers who is on the pedal, which finger holds
 * the lever and where the swipe ran. The cockpit's ignited signal retires the starter button.
 */
#include "racing/race/controls.h"

#include "racing/dashboard/dashboard_art.h"
#include "ui/paint.h"
#include "ui/tag.h"

namespace racing {
namespace {

using stage::Touch;
using stage::TouchEvent;

// The frames of the pedal and the two buttons.
constexpr int kUp = 1;
constexpr int kDown = 2;
constexpr int kUsed = 3;

// These areas are in the dashboard's coordinates, whose origin RaceScreen puts at the middle of
// the stage's bottom edge. So y is negative above that edge: the lever area runs from x = -480 to
// -300 and from y = -236 down to 0.
constexpr QRectF kLeverArea{-480, -236, 180, 236};
constexpr QRectF kPedalArea{300, -236, 180, 236};
constexpr QRectF kNitrousArea{-279, -102, 110, 102};
constexpr QRectF kStarterArea{169, -102, 110, 102};
constexpr QRectF kStarterHint{130, -148, 188, 38};
constexpr double kLeverThrow = 16;
/// The keyboard, counted among the fingers.
constexpr int kKeyboard = -1;

/// The knob, whose frame is the gear + 1.
stage::Node& addShifter(stage::Node& parent) {
    auto& knob = parent.add<stage::Clip>("shifter");
    knob.setPicture(dashboardArt("knob"));
    // shift() picks a frame by number, so the loop must begin at neutral and leave no gear out.
    for (int gear = 0; gear <= career::kMaxGears; ++gear) {
        knob.addFrame().add<stage::Text>("gear", QRectF(-410, -170, 40, 44), ui::boldStyle(32, ui::kSodium).centred(),
                                         gear == 0 ? "N" : QString::number(gear));
    }
    return knob;
}

}  // namespace

Controls::Controls(stage::Node& fullDashboard, Cockpit& cockpit, bool nitrous)
    : cockpit_(cockpit),
      n2o_(addDashboardControl(fullDashboard, "n2o", kUsed).setHitArea(kNitrousArea).setVisible(nitrous)),
      engine_start_(addDashboardControl(fullDashboard, "engine_start", kUsed).setHitArea(kStarterArea)),
      gaspedal_(addDashboardControl(fullDashboard, "gaspedal", kDown).setHitArea(kPedalArea)),
      shifter_(addShifter(fullDashboard)),
      shifter_swiper_(fullDashboard.add("shifter_swiper").setBounds(kLeverArea).setHitArea(kLeverArea)) {
    wireStarter();
    wirePedal();
    wireLever();
    n2o_.onPress([this] { workNitrous(true); }).on(Touch::Lift, [this] { workNitrous(false); });
}

void Controls::wireStarter() {
    // Only a release over the button lets go of it: a finger that slides off leaves the starter turning.
    engine_start_.onPress([this] { workStarter(true); }).on(Touch::Release, [this] { workStarter(false); });
    // A tap does nothing that can be seen, and nothing else happens until the engine runs.
    auto& hint = engine_start_.parent()->add<ui::Tag>(
        "starterHint",
        ui::TagSpec{.box = kStarterHint, .text = "Hold to start", .icon = "down", .colour = ui::kSodium});
    // Once the engine has caught, workStarter() returns early, so a late release can't put the
    // button back to its up frame.
    connections_ += cockpit_.ignited.connect([this, &hint] {
        engine_start_.gotoFrame(kUsed).setTouchable(stage::Touchable::No);
        hint.hide();
    });
}

void Controls::wirePedal() {
    gaspedal_.onPress([this](const TouchEvent& event) { workPedal(event.finger, true); });
    gaspedal_.on(Touch::RollOut, [this](const TouchEvent& event) { workPedal(event.finger, false); });
}

void Controls::wireLever() {
    // The latest press takes over the lever. If a second finger lands, the drags and the release
    // of the first no longer match onLever_ and are ignored.
    shifter_swiper_.onPress([this](const TouchEvent& event) {
        onLever_ = event.finger;
        shiftPoint1_ = event.position.y();
    });
    // A drag also tells of the move that leaves the area, which is all there is of a quick flick.
    shifter_swiper_.on(Touch::Drag, [this](const TouchEvent& event) {
        if (onLever_ == event.finger) shiftPoint2_ = event.position.y();
    });
    for (const Touch end : {Touch::Release, Touch::RollOut})
        shifter_swiper_.on(end, [this](const TouchEvent& event) { onShiftDepress(event); });
}

void Controls::takeKeys(stage::Input& input) {
    connections_ += input.keys.connect([this](const stage::KeyEvent& event) { key(event); });
}

void Controls::labelKeys() {
    const auto label = [this](const char* key, QPointF centre) -> stage::Node& {
        return gaspedal_.parent()->add<stage::Text>("", ui::centred({110, 14}).translated(centre),
                                                    ui::captionStyle(11).centred(), key);
    };
    label("Up / Down", {-390, -223});
    label("Space", {390, -223});
    label("Enter", {152, -14});
    // The label follows the button, which is hidden for a car without nitrous.
    label("N", {-168, -14}).setVisible(n2o_.visible());
}

void Controls::key(const stage::KeyEvent& event) {
    // Without this, holding Up or Down would go on shifting with each repeat.
    if (event.repeat) return;
    switch (event.key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return workStarter(event.down);
        case Qt::Key_Space: return workPedal(kKeyboard, event.down);
        case Qt::Key_N: return workNitrous(event.down);
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (event.down) shift(event.key == Qt::Key_Up ? 1 : -1);
            return;
        default: return;
    }
}

void Controls::workStarter(bool down) {
    if (cockpit_.ignition()) return;
    down ? cockpit_.holdStarter() : cockpit_.releaseStarter();
    engine_start_.gotoFrame(down ? kDown : kUp);
}

void Controls::workPedal(int finger, bool down) {
    // The cockpit hears only of the first one on and the last one off. With finger 0 down,
    // pressing Space leaves the set non-empty before and after, so nothing is sent; lifting Space
    // leaves {0}, again nothing; when finger 0 goes the set is empty and releaseGas() is called.
    // Removing a finger that never pressed changes nothing either.
    const bool wasDown = !onPedal_.empty();
    if (down) {
        onPedal_.insert(finger);
    } else {
        onPedal_.erase(finger);
    }
    if (wasDown == !onPedal_.empty()) return;
    down ? cockpit_.pressGas() : cockpit_.releaseGas();
    gaspedal_.gotoFrame(down ? kDown : kUp);
}

void Controls::workNitrous(bool down) {
    // The count is read afresh at press and lift: if a press spends the last spray, the button
    // shows down first and used at the lift.
    const int rest = cockpit_.sprays() > 0 ? kUp : kUsed;
    n2o_.gotoFrame(down && rest == kUp ? kDown : rest);
    if (down) cockpit_.sprayNitrous();
}

void Controls::onShiftDepress(const TouchEvent& event) {
    if (onLever_ != event.finger) return;
    // Forgetting the finger here lets one swipe shift once, even if both a roll-out and a release
    // arrive for it.
    onLever_.reset();
    if (shiftPoint2_ != shiftPoint1_) shift(shiftPoint2_ < shiftPoint1_ ? 1 : -1);
}

void Controls::shift(int gears) {
    cockpit_.shiftBy(gears);
    // The number is read after shiftBy(), so it shows the gear the car is really in, while the
    // kick follows the request: +1 puts the knob at y = -16, and the tween springs it back to 0.
    shifter_.gotoFrame(cockpit_.car().gear() + 1).setY(-gears * kLeverThrow);
    shifter_.tween({.y = 0, .time = 260ms, .ease = QEasingCurve::OutBack});
}

}  // namespace racing
