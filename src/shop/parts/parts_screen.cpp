/*
 * Lets the player step through the variants of a kind of part on the car in the bay and buy the
 * one shown. The screen itself stores just the chosen kind; variant, rims and tint are read from
 * the drawing whenever they are needed. After a change of kind or variant, checkPartsArrows sets
 * the price, arrows and pips, and check_ifOwned decides what stands in the place of the purchase
 * button.
 */
#include "shop/parts/parts_screen.h"

#include "career/numbers.h"
#include "shell/bay/category_row.h"
#include "shell/career_mode.h"
#include "shell/hub/garage.h"
#include "shop/counter.h"
#include "shop/parts/part_options.h"
#include "shop/shop_menu.h"
#include "stage/svg.h"
#include "ui/paint.h"
#include "ui/tag.h"
#include "ui/theme.h"

namespace shop {
namespace {

using career::Offer;
using career::PartCategory;

// In the control panel.
constexpr QRectF kArrows{346, 12, 276, 48};
constexpr QRectF kOptionsButton{630, 12, 50, 48};
constexpr QRectF kRange{296, 78, 376, 12};
constexpr QRectF kViewsNote{296, 98, 376, 24};

constexpr QRectF kSign{370, 64, 220, 34};

/// The view last chosen here, for the rest of the stay in the career.
struct PartsView {
    cars::View partsviewselected = cars::View::Front;
};

std::vector<shell::Category> kindsForSale() {
    std::vector<shell::Category> kinds;
    std::ranges::transform(career::kVariantKinds, std::back_inserter(kinds), shell::categoryOf);
    return kinds;
}

/// A pip for each variant, with the shown one lit.
stage::PicturePtr rangePicture(int shown, int count) {
    // The look names both values that the painting depends on, so pictures for different ranges
    // are told apart. A further input to the painting would have to join it.
    return ui::shared(ui::Look("variant pips", shown, count), ui::grown(kRange, 4), [shown, count](QPainter& painter) {
        int variant = 0;
        for (const QRectF& pip : ui::cells(kRange, count, 0, 3)) {
            // Pips count from 1. With 2 shown out of 4 the second is lit, and a shown value of 0
            // lights none.
            painter.fillPath(ui::slab(pip, 1), ++variant == shown ? ui::kSodium : ui::kSteel);
        }
    });
}

QString whereToLook(const career::PartKind& kind) {
    QStringList views;
    for (const career::DrawingChild& child : kind.children) views << career::toText(career::kViewNames[child.view]);
    // Several drawings of a part can belong to one view. Front, Front and Side leave two names,
    // and the count below compares distinct views with all there are.
    views.removeDuplicates();
    if (std::ssize(views) == std::ssize(career::kViews)) return "Seen from every side";
    return "Seen from the " + views.join(" and the ");
}

}  // namespace

// The class declares bay_ ahead of the other members, because their initialisers add nodes to its
// panel.
PartsScreen::PartsScreen(shell::GameRoot& root)
    : CareerScreen(root),
      bay_(add<shell::CarBay>(
          root, shell::CarBaySpec{"shop_parts_car", "shop_parts_display", "parts", cars::CarDisplayTarget::Parts,
                                  root.visit<PartsView>().partsviewselected})),
      arrows_(bay_.panel().add<ui::Stepper>(
          "", ui::StepperSpec{kArrows, "", "parts_prevpart", "parts_nextpart", "left", "right"})),
      optionsButton_(
          bay_.panel().add<ui::Button>("part_options", ui::ButtonSpec{.box = kOptionsButton, .icon = "wrench"})),
      range_(bay_.panel().add()),
      viewsNote_(bay_.panel().add<stage::Text>("", kViewsNote, ui::bodyStyle(17, ui::kMist).centred())),
      price_(addPrice(bay_.panel(), "part_price")),
      purchase_(addBuyButton(bay_.panel(), "parts_purchase", "cart")),
      owned_(bay_.panel().add<ui::Tag>("part_owned",
                                       ui::TagSpec{ui::grown(shell::kBayAction, -7), "Owned", "check", ui::kCash})),
      withRims_(bay_.panel().add<stage::Text>("", shell::kBayAction, ui::bodyStyle(18, ui::kMist).centred().wrapped(),
                                              "Tires come with your next set of rims")) {
    setPicture(stage::svg("shop/parts-store"));
    addNeonSign(*this, kSign, "Wheels & aero", ui::kSodium);
    addHeading("Parts shop", kPartsMark);
    add<shell::CategoryRow>("current_part", root, "shop_parts_", kindsForSale()).picked.listen([this](int tile) {
        // Takes the tile's index as the enum value, which holds as long as kVariantKinds lists the
        // kinds in enum order from zero.
        choose(static_cast<PartCategory>(tile));
    });
    bay_.load(career_.user_inCar);
    // Added after the load, as its captions read the car's rim colour, tire width and tint while
    // it is being built.
    options_ = &add<PartOptions>(root, bay_);

    // Remembers the view outside the screen, so that the next visit can hand it to the bay.
    bay_.viewPicked.listen([this](cars::View view) { root_.visit<PartsView>().partsviewselected = view; });
    arrows_.less().onPress([this] { step(-1); });
    arrows_.more().onPress([this] { step(1); });
    optionsButton_.onPress([this] {
        root_.play(shell::Sound::Select);
        options_->toggle(kind_);
    });
    purchase_.onPress([this] { parts_purchaseHandler(); });
    // Must follow the creation of options_, which choose uses without a null check.
    choose(kind_);
}

void PartsScreen::choose(PartCategory kind) {
    if (kind == PartCategory::Rims) {
        alert("Rims are purchased in a package with tires. Select your tires before purchasing.");
    }
    // Set before the two checks, since both read it.
    kind_ = kind;
    checkPartsArrows();
    check_ifOwned();
    // Opening the kind's panel also tells whether there is one, and the wrench shows only in that
    // case.
    optionsButton_.setVisible(options_->open(kind));
    viewsNote_.setText(whereToLook(career::partKind(kind)));
}

void PartsScreen::step(int steps) {
    root_.play(shell::Sound::Select);
    bay_.car().stepVariant(kind_, steps);
    // Every step of the rear bumper puts the exhaust preview back to stock, so an exhaust picked
    // earlier has to be chosen again after the bumper.
    if (kind_ == PartCategory::RearBumper) bay_.car().showVariant(PartCategory::Exhaust, career::kStockVariant);
    checkPartsArrows();
    check_ifOwned();
}

void PartsScreen::parts_purchaseHandler() {
    root_.play(shell::Sound::Select);
    if (!career::buyPart(session_, previewed())) return;
    // The bought part is now among the purchased ones, so the offer is worked out anew.
    check_ifOwned();
    // Of all kinds, only a bought tint has the car in the mode's background shown again.
    if (kind_ == PartCategory::Tint) mode_.bgImage().showCar(career_);
}

void PartsScreen::checkPartsArrows() {
    const int shown = bay_.car().variant(kind_);
    const int count = bay_.car().variantCount(kind_);
    // Tires carry no price of their own because they are sold together with rims.
    price_.setText(kind_ == PartCategory::Tires ? "-" : career::numberText(career::partKind(kind_).price));
    arrows_.less().setVisible(shown > career::kStockVariant);
    // The count is itself the last variant: with 4, this arrow is still there at 3 and gone at 4.
    arrows_.more().setVisible(shown < count);
    arrows_.label().setText(shown == career::kStockVariant ? "Stock" : QString("Style %1 of %2").arg(shown).arg(count));
    range_.setPicture(rangePicture(shown, count));
}

void PartsScreen::check_ifOwned() {
    const career::OwnedCar* car = career_.drivenCar();
    if (!car) return;
    const Offer offer = career::offerOf(car->purchasedParts, previewed());
    // The three are compared with one offer, so at most one of them is visible.
    purchase_.setVisible(offer == Offer::ForSale);
    owned_.setVisible(offer == Offer::Owned);
    withRims_.setVisible(offer == Offer::WithRims);
}

career::PartOrder PartsScreen::previewed() const {
    const cars::Car& car = bay_.car();
    // Rims and tint go along whatever the kind. Both the offer on show and the purchase use this
    // order, so they judge the same preview.
    return {kind_, car.variant(kind_), car.rimSet(), car.tintAlpha()};
}

}  // namespace shop
