/*
 * Builds the show-off: a scene, the picked car with its reflection, and the controls over them.
 * The constructor creates the controls first and then calls retrieveShowoffCarView and
 * checkShowoff, which fill them from the chosen view and scene. Later presses change one of those
 * two values and call the same method again. Saving and sharing go to the Publisher, which hides
 * display_ for the picture, so a control that must stay out of it belongs under that node.
 */
#include "workshop/showoff/showoff_screen.h"

#include "cars/floor_reflection.h"
#include "shell/picked_car.h"
#include "stage/clip.h"
#include "stage/svg.h"
#include "ui/button_grid.h"
#include "ui/tag.h"
#include "workshop/showoff/contest_entry.h"
#include "workshop/showoff/publisher.h"
#include "workshop/showoff/scenes.h"

namespace workshop {
namespace {

using shell::Sound;

// Fetched from the root like the Publisher, so the view picked last is still there when the screen
// is opened again.
struct ChosenView {
    cars::View view = cars::View::Front;
};

// The scene's arrows and the views stand beside the car, where no alert covers them.
constexpr QPointF kArrowsMiddle{stage::kWidth / 2, 290};
constexpr QRectF kViews{16, 344, 76, 196};

stage::PicturePtr scenePicture(int number) {
    return stage::svg("backgrounds/" + QString::number(number));
}

}  // namespace

ShowoffScreen::ShowoffScreen(shell::GameRoot& root)
    : CareerScreen(root),
      publisher_(root.visit<Publisher>()),
      showoffviewselected_(root.visit<ChosenView>().view),
      backgrounds_(getBackgrounds(career_.goalsArray)),
      scenery_(add<stage::Flipbook>("showoff_backgrounds", kSceneCount, scenePicture)),
      holder_(add("showoff_car").moveTo(75, 92)),
      reflection_(cars::addFloorReflection(holder_, 1)),
      display_(add("showoff_display")) {
    // Comes before a button can be pressed, as share uses this date.
    publisher_.noteVisit();
    auto& panel = display_.add<ui::Panel>("", ui::PanelSpec{.box = {12, 548, 936, 86}});
    addSceneControls(panel);
    addPictureControls(panel);
    if (root.getOS() == platform::OS::IOS) addSharePanel();
    if (career_.trackerObject && career_.trackerObject->contest) addContestButton();

    const int slot = root.visit<shell::PickedCar>().user_tempCar;
    car_ = cars::loadGeneratedCar(career_, slot, cars::CarDisplayTarget::Showoff, holder_);
    if (car_) wireBeams();
    // This and checkShowoff dereference pointers that stay null until addPictureControls and
    // addSceneControls have run.
    retrieveShowoffCarView();
    checkShowoff();
    showBanner();
}

void ShowoffScreen::addSceneControls(ui::Panel& panel) {
    const auto addArrow = [&](const char* name, int step) {
        return &display_.add<ui::Button>(name, ui::edgeArrow(kArrowsMiddle, step)).onPress([this, step] {
            stepBackground(step);
        });
    };
    previous_ = addArrow("showoff_prev", -1);
    next_ = addArrow("showoff_next", 1);
    sceneName_ = &panel.add<stage::Text>("showoff_scene", QRectF(24, 14, 636, 36), ui::headingStyle(34).centred());
    sceneCount_ = &panel.add<stage::Text>("", QRectF(24, 52, 636, 20), ui::captionStyle().centred());
}

void ShowoffScreen::addPictureControls(ui::Panel& panel) {
    // The picked index is cast straight to cars::View, so the names have to keep the order of that
    // enum.
    const ui::ViewSwitchSpec views{.box = kViews,
                                   .names = {"showoff_frontview", "showoff_sideview", "showoff_rearview"},
                                   .chosen = static_cast<int>(showoffviewselected_),
                                   .columns = 1};
    display_.add<ui::ViewSwitch>("", views).picked.listen([this](int view) {
        showoffviewselected_ = static_cast<cars::View>(view);
        retrieveShowoffCarView();
    });
    const ui::Entry save{"showoff_save", "Screenshot", "camera", ui::Tone::Primary};
    panel.add<ui::Button>(save.name, save.button({684, 15, 226, 56})).onPress([this] {
        root_.play(Sound::Select);
        publisher_.saveScreenshot(display_);
    });
    beamHint_ = &display_.add<ui::Tag>(
        "", ui::TagSpec{.box = {20, 62, 206, 30}, .text = "Tap the headlights", .icon = "beams", .colour = ui::kSteel});
}

void ShowoffScreen::addSharePanel() {
    alert("Earn 1 free QV Coin for every share on Facebook & Twitter!");
    Node& panel = display_.add("showoff_sharepanel");
    const auto addShare = [&](const ui::Entry& entry, double y, platform::ShareService service) {
        // The service is captured by value, since the parameters of addShare are gone by the time
        // of a press.
        panel.add<ui::Button>(entry.name, entry.button({784, y, 160, 48})).onPress([this, service] {
            root_.play(Sound::Select);
            publisher_.share(service, display_);
        });
    };
    addShare({"showoff_sharefacebook", "Facebook", "share"}, 60, platform::ShareService::Facebook);
    addShare({"showoff_sharetwitter", "Twitter", "share"}, 118, platform::ShareService::Twitter);
}

void ShowoffScreen::addContestButton() {
    const ui::Entry entry{"showoff_contestsubmit", "Contest", "trophy", ui::Tone::Cash};
    display_.add<ui::Button>(entry.name, entry.button({784, 486, 160, 48})).onPress([this] {
        // The first press sets the flag and nothing clears it, so further presses on this screen
        // do nothing.
        if (std::exchange(contestEntered_, true)) return;
        root_.play(Sound::Select);
        root_.banner().removeBanner();
        showContestInstructions(root_, career_);
    });
}

void ShowoffScreen::wireBeams() {
    Node& front = car_[cars::View::Front];
    // Both beams change together: the headlights switch them on and lightD switches them off. The
    // capture refers to the car's own node, not to the local name, so the handlers can use it
    // after this method returns.
    const auto lightGlow = [&front](bool on) {
        for (const char* beam : {"lightP", "lightD"}) front[beam].setVisible(on).raise();
    };
    front["headlights"].onPress([lightGlow] { lightGlow(true); });
    front["lightD"].onPress([lightGlow] { lightGlow(false); });
}

void ShowoffScreen::stepBackground(int by) {
    root_.play(Sound::Select);
    // The index stays in range because checkShowoff hides the arrow that would lead past either
    // end.
    atBackground_ += by;
    checkShowoff();
}

// Turns the index into a scene number. With goals 21 and 23 awarded, backgrounds_ is {1, 2, 4};
// index 2 gives scene 4, so the frame is 4, the shine 0.4 and the count "3 of 12 unlocked". The
// next arrow is hidden, since 2 + 1 is not below 3.
void ShowoffScreen::checkShowoff() {
    const int number = backgrounds_.at(static_cast<std::size_t>(atBackground_));
    scenery_.gotoFrame(number);
    reflection_.setAlpha(scene(number).shine);
    sceneName_->setText(scene(number).name);
    sceneCount_->setText(QString("%1 of %2 unlocked").arg(backgrounds_.size()).arg(kSceneCount));
    previous_->setVisible(atBackground_ > 0);
    next_->setVisible(atBackground_ + 1 < std::ssize(backgrounds_));
}

// The constructor calls this too, so the select sound is also played when the screen opens.
void ShowoffScreen::retrieveShowoffCarView() {
    root_.play(Sound::Select);
    car_.show(showoffviewselected_);
    beamHint_->setVisible(showoffviewselected_ == cars::View::Front);
}

}  // namespace workshop
