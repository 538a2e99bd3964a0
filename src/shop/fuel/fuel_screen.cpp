/*
 * Sells fuel unit by unit while the pump's button is held. A press starts a repeating timer, whose
 * beats each try to buy a unit and then update the display, and lifting the button drops the
 * timer. The career holds the amount of fuel, and the two gauges only mirror it: each turns its
 * frame number back into an amount and passes that to its own drawing function.
 */
#include "shop/fuel/fuel_screen.h"

#include "career/rules/shopping.h"
#include "cars/floor_reflection.h"
#include "cars/standing.h"
#include "shop/counter.h"
#include "shop/shop_menu.h"
#include "stage/svg.h"
#include "ui/heading.h"
#include "ui/meter.h"
#include "ui/panel.h"
#include "ui/readout.h"
#include "ui/theme.h"

namespace shop {
namespace {

using career::kFullTank;

constexpr base::Millis kBeat{1200};

constexpr QPointF kCarGround{396, 412};
constexpr double kCarScale = 0.86;
constexpr QRectF kSign{400, 60, 300, 36};
constexpr QRectF kPumpWindow{800, 196, 68, 40};

/// Clear of the alert and of the advert.
constexpr QRectF kPanel{12, 448, 936, 124};
// In the panel.
constexpr QRectF kTankCaption{26, 14, 440, 20};
constexpr QPointF kTankIcon{50, 72};
constexpr QRectF kBar{92, 44, 374, 42};
constexpr QRectF kBarEnds{90, 92, 372, 20};
constexpr QRectF kCoinsCaption{500, 14, 150, 20};
constexpr QRectF kCoins{500, 46, 130, 50};
constexpr QRectF kPump{680, 24, 232, 76};

/// Has a frame for each amount from nothing to a full tank, and shows it through `showAmount`.
class Gauge : public stage::Node {
public:
    // Frames count from 1 and an empty tank needs one as well, so amount n sits on frame n + 1.
    explicit Gauge(std::string name) : Node(std::move(name)) { setFrameCount(kFullTank + 1); }

    // Has to be called before the gauge changes frame, because showFrame calls the stored function
    // without checking for an empty one. It also draws the current frame at once.
    void showWith(std::function<void(int)> showAmount) {
        showAmount_ = std::move(showAmount);
        showFrame(frame());
    }

protected:
    void showFrame(int frame) override { showAmount_(frame - 1); }

private:
    std::function<void(int)> showAmount_;
};

stage::Node& addFuelBar(stage::Node& panel, ui::Readout& pumpWindow) {
    ui::addSection(panel, kTankCaption, "Your tank");
    panel.add<ui::Icon>("", ui::IconSpec{"fuel", kTankIcon, 56, ui::kSodium});
    panel.add<stage::Text>("", kBarEnds, ui::captionStyle(), "Empty");
    panel.add<stage::Text>("", kBarEnds, ui::captionStyle().aligned(Qt::AlignRight), "Full");
    auto& gauge = panel.add<Gauge>("fuel_bar");
    auto& meter = gauge.add<ui::Meter>("", ui::MeterSpec{.box = kBar, .colour = ui::kSodium, .segments = kFullTank});
    gauge.showWith([&meter, &pumpWindow](int units) {
        // The cast matters: integer division would give 0 for every amount below a full tank.
        meter.setValue(static_cast<double>(units) / kFullTank);
        pumpWindow.setText(QString::number(units));
    });
    return gauge;
}

stage::Node& addCoinsToFill(stage::Node& panel) {
    ui::addSection(panel, kCoinsCaption, "Coins to fill");
    auto& gauge = panel.add<Gauge>("coins_tofill");
    auto& label = gauge.add<ui::PriceLabel>(
        "", ui::PriceLabelSpec{.box = kCoins, .money = ui::Money::Coins, .align = Qt::AlignLeft});
    gauge.showWith([&label](int coins) { label.setText(QString::number(coins)); });
    return gauge;
}

}  // namespace

FuelScreen::FuelScreen(shell::GameRoot& root) : CareerScreen(root) {
    setPicture(stage::svg("shop/forecourt"));
    addNeonSign(*this, kSign, "Race fuel all night", ui::kFlare);
    auto& pumpWindow =
        add<ui::Readout>("", ui::ReadoutSpec{.box = kPumpWindow, .ghost = "88", .colour = ui::kSodium, .well = false});
    Node& holder = cars::stand(add(), cars::View::Side, kCarGround, kCarScale);
    cars::addFloorReflection(holder);
    showDrivenCar(cars::CarDisplayTarget::Parts, holder).show(cars::View::Side);
    addHeading("Fuel station", kFuelMark);

    auto& panel = add<ui::Panel>("display_fuel", ui::PanelSpec{.box = kPanel});
    bar_ = &addFuelBar(panel, pumpWindow);
    coinsToFill_ = &addCoinsToFill(panel);
    pump_ = &panel.add<ui::Button>(
        "shop_gas",
        ui::ButtonSpec{
            .box = kPump, .text = "Hold to fill", .icon = "fuel", .tone = ui::Tone::Primary, .textSize = 31});
    pump_->onPress([this] { shop_gas_downHandler(); });
    pump_->on(stage::Touch::Lift, [this] { shop_gas_upHandler(); });
    // Needs both gauges in place, as their pointers are null until the lines above set them.
    showFuel();
    showBanner();
}

void FuelScreen::shop_gas_downHandler() {
    // A timer that already runs is kept, so a repeated press neither restarts the beat nor doubles
    // it.
    if (!fuelTimer_) fuelTimer_ = clock().every(kBeat, [this] { fuel_plusHandler(); });
    pump_->setChosen(true);
}

void FuelScreen::shop_gas_upHandler() {
    fuelTimer_.reset();
    pump_->setChosen(false);
}

void FuelScreen::fuel_plusHandler() {
    // A refused purchase makes no sound and does not end the timer, so the next beat tries again
    // while the button is held.
    if (career::buyFuelUnit(session_)) root_.play(shell::Sound::GasFill);
    showFuel();
    // Ends the beats at a full tank even if the button is still down. The button keeps its chosen
    // look until it is lifted.
    if (career_.user_fuel >= kFullTank) fuelTimer_.reset();
}

void FuelScreen::showFuel() {
    bar_->gotoFrame(career_.user_fuel + 1);
    // One coin buys one unit, so the two amounts add up to a full tank. With 3 units the bar goes
    // to frame 4, and this gauge to the frame that shows kFullTank - 3.
    coinsToFill_->gotoFrame(kFullTank - career_.user_fuel + 1);
}

}  // namespace shop
