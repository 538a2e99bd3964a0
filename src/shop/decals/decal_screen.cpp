/*
 * Leads the player through choosing a view, arranging a picture on the car, fading it and rotating
 * it, and then sells the result. enter() decides which controls a step shows, while the Next
 * handler picks the step from currentDecal_ and decalStep_ and switches the adjust area's mode.
 * The picture arrives through the picker's callback, and place() then sets currentDecal_, on which
 * fading, rotating and buying depend.
 */
#include "shop/decals/decal_screen.h"

#include "career/numbers.h"
#include "career/rules/shopping.h"
#include "cars/generator/decals.h"
#include "shell/career_mode.h"
#include "shell/hub/garage.h"
#include "shop/counter.h"
#include "shop/shop_menu.h"
#include "stage/svg.h"
#include "ui/paint.h"
#include "ui/theme.h"

namespace shop {
namespace {

using Outcome = platform::Pick::Outcome;

constexpr QRectF kSign{370, 64, 220, 34};
// In the control panel.
constexpr QRectF kThumbnailWell{30, 14, 216, 108};
// Lies inside the well with a margin of 18 at the sides and 8 above and below.
constexpr QRectF kThumbnail{48, 22, 180, 92};
// The fade's slider takes the upper row, above where alerts rest.
constexpr QRectF kSlider{304, 28, 290, 44};
constexpr QRectF kAlphaDisplay{612, 28, 66, 44};

/// Enough for the sharpest screen, and spares every repaint the whole photograph.
constexpr int kThumbnailPixelsPerUnit = 3;

stage::PicturePtr thumbnailOf(const QImage& picture) {
    // An 1800 by 600 picture becomes 180 by 60 units here, drawn from 540 by 180 pixels.
    // expandedTo() keeps a very long, thin picture from losing its short side altogether.
    const QSizeF size = QSizeF(picture.size()).scaled(kThumbnail.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    return stage::bitmap(
        picture.scaled(size.toSize() * kThumbnailPixelsPerUnit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
        ui::centred(size).translated(kThumbnail.center()));
}

/// The view's decal layer, made cheap to repaint: the parts beneath it stand still, and a photograph reaches far
/// beyond.
stage::Node& layerForEditing(const cars::Car& car, cars::View view) {
    constexpr double kRideHeightRoom = 50;
    for (const auto& part : car[view].children()) part->setCached(part->childCount() > 1);
    // The masked layer belongs to one view of the car, so a decal added to it stays with the view
    // that was showing at the time.
    return cars::maskedDecalLayer(car, view).setClip(ui::grown(cars::kViewBox, kRideHeightRoom));
}

}  // namespace

DecalScreen::DecalScreen(shell::GameRoot& root)
    : CareerScreen(root),
      bay_(
          add<shell::CarBay>(root, shell::CarBaySpec{"shop_decals_car", "", "decals", cars::CarDisplayTarget::Decals})),
      area_(add<AdjustArea>()),
      guide_(add<StepGuide>(onDesktop())),
      thumbnail_(bay_.panel().addPicture(ui::wellPicture(kThumbnailWell))),
      slider_(
          bay_.panel().add<ui::Slider>("decals_slider", ui::SliderSpec{.box = kSlider, .value = ui::Slider::kRange})),
      alphaDisplay_(bay_.panel().add<stage::Text>("alphadisplay", kAlphaDisplay,
                                                  ui::headingStyle(30, ui::kIon).aligned(Qt::AlignRight))),
      next_(bay_.panel().add<ui::Button>("decals_nextstep",
                                         ui::ButtonSpec{shell::kBayAction, "Next", "forward", ui::Tone::Primary})),
      purchase_(addBuyButton(bay_.panel(), "decals_purchase", "decals")) {
    setPicture(stage::svg("shop/vinyl-studio"));
    addNeonSign(*this, kSign, "Vinyl studio", ui::kIon);
    addHeading("Decal shop", kDecalsMark);
    addPrice(bay_.panel(), "").setText(career::numberText(career::partKind(career::PartCategory::Decals).price));
    bay_.load(career_.user_inCar);

    // fade() uses currentDecal_ without a check. That holds because the slider shows in the Fade
    // step only, which cannot be reached before a picture is placed.
    slider_.changed.listen([this](double knob) { fade(knob); });
    next_.onPress([this] { decals_nextstepHandler(); });
    purchase_.onPress([this] { decals_purchaseHandler(); });
    // Comes last, since it shows and hides controls that must all have been built.
    enter(DecalStep::View);
}

void DecalScreen::enter(DecalStep step) {
    decalStep_ = step;
    guide_.showStep(step);
    // With the switch hidden after the first step, the player cannot change the view between
    // place() and the purchase, and both read it from bay_.view().
    bay_.viewSwitch().setVisible(step == DecalStep::View);
    thumbnail_.setVisible(step != DecalStep::View);
    slider_.setVisible(step == DecalStep::Fade);
    alphaDisplay_.setVisible(step == DecalStep::Fade);
    // Next and Buy share the same box in the panel, so exactly one of them shows in any step.
    next_.setVisible(step != DecalStep::Rotate);
    purchase_.setVisible(step == DecalStep::Rotate);
}

void DecalScreen::decals_nextstepHandler() {
    root_.play(shell::Sound::Select);
    // Without a decal this is either the View step or an Arrange step whose pick brought no
    // picture. In the second case Next opens the picker again, which is why the test looks at the
    // decal before the step.
    if (!currentDecal_) {
        enter(DecalStep::Arrange);
        importDecal();
    } else if (decalStep_ == DecalStep::Arrange) {
        enter(DecalStep::Fade);
        // Drops the drag and pinch handlers, so the decal keeps its place and size from here on.
        area_.release();
        // Nothing has written the percentage yet, so the slider's value is applied once by hand.
        // The slider is built at kRange, which gives an alpha of 1 and the text 100%.
        fade(slider_.value());
    } else {
        // Only Fade leads here, since Next is hidden in the Rotate step.
        enter(DecalStep::Rotate);
        area_.rotate(*currentDecal_);
    }
}

void DecalScreen::importDecal() {
    // Stands in for the Arrange hint while there is no picture; place() calls showStep() again to
    // bring that hint back.
    guide_.askForPicture();
    picking_ = root_.services().picturePicker->pick([this](const platform::Pick& pick) {
        // A cancelled pick on a desktop changes nothing, so the player stays in Arrange and can
        // press Next again. Elsewhere it leads back to the shop.
        if (pick.outcome == Outcome::Picked) {
            place(pick.picture);
        } else if (pick.outcome == Outcome::Cancelled && !onDesktop()) {
            alert("You have cancelled importing your decal.");
            root_.go(shell::ScreenId::Shop);
        }
    });
}

void DecalScreen::place(const QImage& picture) {
    alert(onDesktop()
              ? "Use gestures pinch & touch within the green boundaries on the screen to modify your decal positioning."
              : "Use gestures pinch & drag within the green boundaries on the screen to modify your decal size & "
                "positioning.");
    // The decal becomes a child of the car's layer, and currentDecal_ merely points at it. Once it
    // is set, Next moves on to Fade and no longer opens the picker.
    currentDecal_ = &layerForEditing(bay_.car(), bay_.view()).add<Decal>(picture);
    thumbnail_.addPicture(thumbnailOf(picture));
    area_.arrange(*currentDecal_);
    guide_.showStep(decalStep_);
}

// The knob runs up to kRange, so halfway along it gives an alpha of 0.5 and the text 50%.
void DecalScreen::fade(double knob) {
    currentDecal_->setAlpha(knob / ui::Slider::kRange);
    alphaDisplay_.setText(QString("%1%").arg(qRound(currentDecal_->alpha() * 100)));
}

void DecalScreen::decals_purchaseHandler() {
    root_.play(shell::Sound::Select);
    // A refused purchase leaves the player in the Rotate step with the decal as it was, free to
    // adjust it or try again.
    if (!career::buyDecal(session_, currentDecal_->record(bay_.view()))) return;
    mode_.bgImage().showCar(career_);
    root_.go(shell::ScreenId::Shop);
}

}  // namespace shop
