/*
 * Sets out a counter with the price on the left, one coin on the right and the exchange button
 * between them. A press asks the career rules to make the exchange, and only a successful one
 * sends a coin flying from the stack to the status bar.
 */
#include "shell/purchases/exchange_screen.h"

#include "career/numbers.h"
#include "career/rules/exchange.h"
#include "shell/purchases/purchases_screen.h"
#include "stage/svg.h"
#include "ui/panel.h"
#include "ui/price_label.h"

namespace shell {
namespace {

constexpr QRectF kCounter{110, 470, 740, 104};
constexpr QPointF kCoinStack{740, 260};
/// The coins of the status bar.
constexpr QPointF kPurse{865, 24};
constexpr double kTossedScale = 2.4;

}  // namespace

ExchangeScreen::ExchangeScreen(GameRoot& root) : CareerScreen(root) {
    addPicture(stage::svg("purchases/vault"));
    addHeading("Exchange", kExchangeMark);

    auto& counter = add<ui::Panel>("", ui::PanelSpec{.box = kCounter, .accent = ui::kGold});
    counter.add<stage::Text>("", QRectF(20, 14, 200, 20), ui::captionStyle(13).centred(), "You pay");
    counter.add<ui::PriceLabel>("", ui::PriceLabelSpec{.box = {20, 40, 200, 48},
                                                       .text = "$" + career::numberText(career::kCashPerCoin),
                                                       .align = Qt::AlignHCenter});
    counter.add<stage::Text>("", QRectF(520, 14, 200, 20), ui::captionStyle(13).centred(), "You get");
    counter.add<ui::PriceLabel>(
        "", ui::PriceLabelSpec{{520, 40, 200, 48}, "1 QV Coin", ui::Money::Coins, Qt::AlignHCenter});
    // Centred between the two prices, with a gap of 22 on each side: 220 to 242 and 498 to 520.
    const ui::ButtonSpec exchange{
        .box = {242, 19, 256, 64}, .text = "Exchange", .icon = "exchange", .tone = ui::Tone::Primary};
    counter.add<ui::Button>("cash2coins", exchange).onPress([this] { cash2coinsHandler(); });
}

// The sound answers every press, even one that exchanges nothing.
void ExchangeScreen::cash2coinsHandler() {
    root_.play(Sound::Select);
    if (career::exchangeCashForCoin(session_)) tossCoin();
}

// Each call adds a coin of its own, so quick presses can have several in the air.
void ExchangeScreen::tossCoin() {
    auto& coin = addPicture(ui::moneyPicture(ui::Money::Coins)).moveTo(kCoinStack).setScale(kTossedScale);
    coin.tween({.x = kPurse.x(), .scaleX = 1, .scaleY = 1, .time = 600ms, .ease = QEasingCurve::InQuad});
    // Separate easing for x and y bends the path. Both tweens last 600 ms, so the coin is removed
    // as it arrives.
    coin.tween({.y = kPurse.y(), .time = 600ms, .ease = QEasingCurve::InOutSine, .done = [&coin] { coin.remove(); }});
}

}  // namespace shell
