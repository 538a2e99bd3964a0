/*
 * Shows one home with its price, lets the player buy or sell it, and leads to the homes next to
 * it. The constructor builds the scene and the offer, and `showOwnership` then sets the sign and
 * the deal buttons from `homesOwned`. A deal runs a career rule on the session and calls
 * `showOwnership` again, so the screen follows the career's state and not the press itself.
 */
#include "dealership/estate/for_sale_screen.h"

#include "career/numbers.h"
#include "career/rules/home_trade.h"
#include "dealership/estate/yard_sign.h"
#include "dealership/home_screens.h"
#include "shell/money.h"
#include "stage/svg.h"
#include "ui/paint.h"

namespace dealership {
namespace {

constexpr career::PerHome<const char*> kPitches{{
    "A roof, a bed and a patch of gravel.",
    "Downtown, with two bays at the door.",
    "A quiet street and a garage of your own.",
    "Glass, palms and the city at your feet.",
}};

/// In the sky, where the alert that answers a deal does not cover it.
constexpr QRectF kOfferBox{276, 58, 672, 84};
/// Brings the roofs clear of the offer; the gap that it leaves lies behind the status bar.
constexpr double kViewDrop = 46;
constexpr QPointF kSignFoot{884, 612};

}  // namespace

ForSaleScreen::ForSaleScreen(shell::GameRoot& root, career::HomeKind kind)
    : CareerScreen(root), home_(career::home(kind)) {
    addPicture(stage::svg("homes/" + career::toText(home_.key) + "-for-sale")).setY(kViewDrop);
    sign_ = &adopt(makeYardSign()).moveTo(kSignFoot);
    addHeading(career::toText(home_.name), {kRealEstateIndicator, kHomeScreens[kind].mark});
    addArrow("realestate_prev", -1);
    addArrow("realestate_next", 1);
    addOffer();
    // Has to come last, since it uses `sign_`, `purchase_` and `sell_`, which are null until the
    // steps above have set them.
    showOwnership();
}

std::string ForSaleScreen::numbered(const std::string& name) const {
    const std::size_t index = career::indexOf(home_.kind);
    // The first home keeps the bare name and the count goes on from 2: index 1 turns
    // "realestate_sell" into "realestate_sell2".
    return index == 0 ? name : name + std::to_string(index + 1);
}

void ForSaleScreen::addArrow(const std::string& name, int step) {
    const int neighbour = static_cast<int>(home_.kind) + step;
    // The homes do not wrap round, so the first has no arrow back and the last none onward: kind 0
    // with step -1 gives -1 and adds nothing. This relies on the kinds being numbered from 0
    // without gaps.
    if (neighbour < 0 || neighbour >= std::ssize(career::kHomes)) return;
    add<ui::Button>(numbered(name), ui::edgeArrow({stage::kWidth / 2, 320}, step))
        .onPress([this, screen = kHomeScreens[static_cast<career::HomeKind>(neighbour)].forSale] {
            root_.play(shell::Sound::Select);
            root_.go(screen);
        });
}

void ForSaleScreen::addOffer() {
    auto& offer = add<ui::Panel>("offer", ui::PanelSpec{.box = kOfferBox, .accent = ui::kCash});
    const std::size_t places = home_.places.size();
    offer.add<stage::Text>("places", QRectF(24, 12, 300, 34), ui::headingStyle(32),
                           QString(places == 1 ? "%1 parking spot" : "%1 parking spots").arg(places));
    offer.add<stage::Text>("pitch", QRectF(22, 48, 330, 24), ui::bodyStyle(17, ui::kMist), kPitches[home_.kind]);
    offer.add<ui::PriceLabel>("price", ui::PriceLabelSpec{.box = {340, 20, 140, 44},
                                                          .text = career::numberText(home_.price.amount),
                                                          .money = shell::moneyOf(home_.price)});
    purchase_ =
        &addDealButton(offer, {numbered("realestate_purchase"), "Buy", "key", ui::Tone::Primary}, career::buyHome);
    sell_ = &addDealButton(offer, {numbered("realestate_sell"), "Sell", "cash", ui::Tone::Danger}, career::sellHome);
}

// Buying and selling differ only in the rule passed as `deal`. Both buttons get the same box, so
// just one of them may be visible at a time.
stage::Node& ForSaleScreen::addDealButton(ui::Panel& offer, const ui::Entry& button,
                                          void (*deal)(career::Session&, const career::Home&)) {
    return offer.add<ui::Button>(button.name, button.button({498, 14, 154, 56})).onPress([this, deal] {
        root_.play(shell::Sound::Select);
        deal(session_, home_);
        // Reads the ownership afresh: if the deal leaves `homesOwned` as it was, the sign and the
        // button stay as they were too.
        showOwnership();
    });
}

void ForSaleScreen::showOwnership() {
    const bool owned = career_.homesOwned[home_.kind];
    sign_->gotoFrame(owned ? 2 : 1);
    purchase_->setVisible(!owned);
    sell_->setVisible(owned);
}

}  // namespace dealership
