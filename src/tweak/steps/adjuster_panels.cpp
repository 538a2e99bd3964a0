/*
 * Builds four sets of steppers once, files each under its part category and then only switches
 * their visibility. Presses act directly on the car that the collection holds at that moment, so
 * the panels keep no copy of sizes or colours. The springs are the exception: their limits are
 * kept in rideHeight_, which openFor() must create before the two buttons can move the body.
 */
#include "tweak/steps/adjuster_panels.h"

#include "base/log.h"
#include "tweak/pieces.h"

namespace tweak {
namespace {

using cars::PartCategory;
using shell::Sound;

// A pair stands side by side with a gap of 24, from 188 to 772. The single box is centred on the
// same x, 480.
constexpr QRectF kLeft{188, 524, 280, 48};
constexpr QRectF kRight{492, 524, 280, 48};
constexpr QRectF kMiddle{330, 524, 300, 48};

}  // namespace

AdjusterPanels::AdjusterPanels(Visit& visit) : visit_(visit) {
    panels_ = {{PartCategory::Rims, &addRimPanel()},
               {PartCategory::Tires, &addTireOptions()},
               {PartCategory::Springs, &addSpringsPanel()},
               {PartCategory::Tint, &addTintPanel()}};
    openFor(std::nullopt);
}

void AdjusterPanels::openFor(std::optional<PartCategory> kind) {
    // An empty kind equals no category, so it hides every panel, as does a kind that has no entry
    // in the map.
    for (const auto& [own, panel] : panels_) panel->setVisible(own == kind);
    // Made anew for the present car at each opening of the springs, so that nothing is carried
    // over from a car shown earlier.
    if (kind == PartCategory::Springs) rideHeight_.emplace(car());
}

void AdjusterPanels::closeForOtherStep() {
    // One panel at most is visible, so if the tire options are open there is nothing else to
    // close.
    if (!panels_.at(PartCategory::Tires)->visible()) openFor(std::nullopt);
}

stage::Node& AdjusterPanels::addRimPanel() {
    // These two sound even while sounds are off.
    Node& panel = add();
    addStepper(panel, "rimscale", {kLeft, "Rim size", "rimscaledown", "rimscaleup"}, [this](int by) {
        visit_.root.play(Sound::Item);
        // At a limit the press still sounds, and the refusal is only logged.
        if (by > 0 && !cars::growWheels(car())) qCDebug(trace) << "reading max rim";
        if (by < 0 && !cars::shrinkWheels(car(), cars::kTweakSmallestRim)) qCDebug(trace) << "minimum wheel size limit";
    });
    addStepper(panel, "rimstylesMC", {kRight, "Rim colour", "rimscolourprev", "rimscolournext", "left", "right"},
               [this](int by) {
                   visit_.root.play(Sound::Item);
                   // Steps from the colour the car shows now, so a change made elsewhere is taken
                   // into account.
                   car().showRimColour(car().rimColour() + by);
               });
    return panel;
}

stage::Node& AdjusterPanels::addTireOptions() {
    Node& panel = add("tire_options");
    addStepper(panel, "", {kLeft, "Camber", "tire_cambernegative", "tire_camberpositive"}, [this](int by) {
        visit_.play(Sound::Item);
        (by > 0 ? cars::addPositiveCamber : cars::addNegativeCamber)(car());
    });
    addStepper(panel, "", {kRight, "Tire width", "tire_widthminus", "tire_widthplus"}, [this](int by) {
        visit_.play(Sound::Item);
        car().showTireWidth(car().tireWidth() + by);
    });
    return panel;
}

stage::Node& AdjusterPanels::addSpringsPanel() {
    return addStepper(*this, "springs", {kMiddle, "Ride height", "lower", "raise", "down", "up"},
                      [this](int by) { by > 0 ? raiseBody() : lowerBody(); });
}

stage::Node& AdjusterPanels::addTintPanel() {
    return addStepper(*this, "tinting", {kMiddle, "Tint darkness", "lighten", "darken"}, [this](int by) {
        visit_.play(Sound::Item);
        (by > 0 ? cars::darkenTint : cars::lightenTint)(car());
    });
}

void AdjusterPanels::raiseBody() {
    visit_.play(Sound::Item);
    // Before the springs have been opened there is no ride height, and the press only sounds.
    if (rideHeight_ && !rideHeight_->raise(car())) qCDebug(trace) << "Your ride cannot be raised anymore.";
}

void AdjusterPanels::lowerBody() {
    visit_.play(Sound::Item);
    if (rideHeight_ && !rideHeight_->lower(car())) raiseBody();
}

}  // namespace tweak
