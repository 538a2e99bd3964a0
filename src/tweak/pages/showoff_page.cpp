/*
 * Borrows the car's holder from the studio, stands it in one of three scenes and gives it back on
 * leaving. opened() moves the node to the stand, showScene() sets what is visible and where the
 * car is, and leave() undoes both before it raises closed. The car is the same node that the rest
 * of the visit uses, not a copy, so each opened() needs its leave(). The scene number runs from 0
 * to kFreeScene, and the arrows are the only controls that step it.
 */
#include "tweak/pages/showoff_page.h"

#include "cars/floor_reflection.h"
#include "stage/clip.h"
#include "stage/svg.h"
#include "tweak/pieces.h"
#include "ui/notice.h"
#include "ui/tag.h"

namespace tweak {
namespace {

using shell::Sound;

constexpr int kCrowdScene = 1;
constexpr int kFreeScene = 2;
// Position and width of the car in the crowd scene. showScene() divides the width by that of the
// view box to get the scale.
constexpr QPointF kCrowdSceneOrigin{262.35, 247.45};
constexpr double kCrowdSceneWidth = 453.25;
/// Beyond these the car is a speck, or a flat colour that costs seconds to paint.
constexpr double kLeastZoom = 0.05;
constexpr double kMostZoom = 8;

/// A drawing that is not read until it is first seen.
stage::Node& addDrawing(stage::Node& parent, const std::string& name, const QString& file) {
    return parent.add<stage::Flipbook>(name, 1, [file](int) { return stage::svg(file); });
}

}  // namespace

// Also undoes whatever the player did by dragging and zooming, since it sets both position and
// scale.
void placeInStudio(stage::Node& myCar) {
    myCar.moveTo(75, 95).setScale(1);
}

// The parent and the index are read here, while the car still stands in the studio; leave() needs
// both to put it back. They rely on myCar_ being declared before them.
ShowoffPage::ShowoffPage(Visit& visit, Controls& controls)
    : Page("GAMES_SHOWOFF", visit),
      controls_(controls),
      myCar_(visit.collection.myCar()),
      studio_(*myCar_.parent()),
      studioIndex_(myCar_.index()) {
    // Scene numbers in names and files run from 1 to 3, but backdrops_ is indexed from 0. The
    // stand is added between the backdrops and the crowd, so the car's place in the child order is
    // between them too.
    for (int number = 1; Node * &backdrop : backdrops_) {
        backdrop =
            &addDrawing(*this, "showoff_scene" + std::to_string(number) + "MC", QString("tweak/scene%1").arg(number));
        ++number;
    }
    stand_ = &add("myCar_GAMES");
    crowd_ = &addDrawing(*this, "showoff_scene2MCcrowd", "tweak/crowd");
    addTouchSurface();
    addButtons();
}

void ShowoffPage::addTouchSurface() {
    touch_ = &add("showoff_scene3MCtouch").setBounds(stage::kArea).setHitArea(stage::kArea);
    // The surface covers the whole stage but drags the car, so the player need not hit the car
    // itself, even when it is tiny.
    touch_->onPress([this](const stage::TouchEvent& press) { root_.stage().input().startDrag(myCar_, press); });
    touch_->on(stage::Touch::Pinch, [this](const stage::TouchEvent& pinch) {
        // The pinch factor multiplies the present scale before the limits apply: 0.06 pinched by
        // 0.5 would be 0.03 and becomes 0.05.
        myCar_.setScale(std::clamp(myCar_.scaleX() * pinch.scale, kLeastZoom, kMostZoom));
    });
}

void ShowoffPage::addButtons() {
    Node& back = addBackButton("showoff_backscene").moveTo(82, 606).onPress([this] { leave(); });
    const ui::Entry camera{"showoff_saveimage", "Photo", "camera", ui::Tone::Primary};
    Node& save = add<ui::Button>(camera.name, camera.button({802, 582, 144, 52})).onPress([this] { saveImage(); });
    // There is no range check here: showScene() hides the arrow that would lead out of the range.
    const auto stepScene = [this](int by) {
        visit_.play(Sound::Mode);
        showScene(scene_ + by);
    };
    previous_ = &addEdgeArrow(*this, "prevShowoffScene", -1, stepScene);
    next_ = &addEdgeArrow(*this, "nextShowoffScene", 1, stepScene);
    const char* how =
        root_.getOS() == platform::OS::CPU ? "Drag to move, scroll to zoom" : "Drag to move, pinch to zoom";
    hint_ = &add<ui::Tag>("", ui::TagSpec{.box = {220, 592, 280, 32}, .text = how, .colour = ui::kSteel});
    // Filled last, when the arrows and the hint exist. The car view buttons belong to the controls
    // and not to this page, but must leave the picture as well.
    buttons_ = {&back, &save, previous_, next_, hint_, &controls_.carviewbuttons()};
}

// The controls were hidden for the opening and are shown again here, in their show-off form. The
// car has to be on the stand before showScene() places it.
void ShowoffPage::opened() {
    controls_.show();
    controls_.makeWayForShowoff(true);
    cars::addFloorReflection(stand_->adopt(myCar_.detach()));
    showScene(0);
    root_.banner().showBanner();
}

void ShowoffPage::showScene(int scene) {
    scene_ = scene;
    for (int index = 0; Node * backdrop : backdrops_) backdrop->setVisible(index++ == scene);
    crowd_->setVisible(scene == kCrowdScene);
    for (Node* piece : {touch_, hint_, &controls_.logo()}) piece->setVisible(scene == kFreeScene);
    previous_->setVisible(scene > 0);
    next_->setVisible(scene < kFreeScene);

    // A drag still under way is stopped before the car is placed. Each scene starts from the
    // studio place, so a zoom from the free scene does not carry over, and the crowd scene then
    // sets its own.
    root_.stage().input().stopDrag(myCar_);
    placeInStudio(myCar_);
    if (scene == kCrowdScene) myCar_.moveTo(kCrowdSceneOrigin).setScale(kCrowdSceneWidth / cars::kViewBox.width());
}

void ShowoffPage::saveImage() {
    visit_.play(Sound::Category);
    platform::CameraRoll& roll = *root_.services().cameraRoll;
    if (!roll.available()) {
        qCDebug(trace) << "not supported.";
        return;
    }
    // Only buttons visible now are hidden and shown again. Showing all of buttons_ afterwards
    // would bring up ones that the scene keeps hidden, such as the left arrow in scene 0.
    std::vector<Node*> shown;
    std::ranges::copy_if(buttons_, std::back_inserter(shown), &Node::visible);
    for (Node* button : shown) button->hide();
    const QImage picture = root_.stage().capture();
    for (Node* button : shown) button->show();

    keep(roll.save(picture, [&stage = root_.stage()](bool saved) {
        if (!saved) {
            qCDebug(trace) << "error";
            return;
        }
        stage.add<ui::Notice>(
            "saved_cameraroll",
            ui::NoticeSpec{.title = "Saved", .message = "The photo is with your pictures.", .icon = "camera"});
    }));
}

// Resets the scene while the page still has the car, then returns it to its old index among the
// studio's children. The car must be detached before the stand is cleared, or it would go with the
// stand's contents. Listeners of closed find everything back in place.
void ShowoffPage::leave() {
    visit_.play(Sound::Category);
    root_.banner().removeBanner();
    showScene(0);
    studio_.insert(studioIndex_, myCar_.detach());
    stand_->clear();
    controls_.makeWayForShowoff(false);
    closed();
}

}  // namespace tweak
