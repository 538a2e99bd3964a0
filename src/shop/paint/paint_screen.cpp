/*
 * Previews a mixed colour on the driven car and sells it for one area at a time. Picking an area
 * sets the price and starts the sliders from that area's saved colour, and moving a slider
 * repaints the drawing. A purchase passes the mixed colour to the career and, if it goes through,
 * loads the car into the bay again.
 */
#include "shop/paint/paint_screen.h"

#include "career/numbers.h"
#include "career/rules/shopping.h"
#include "shell/bay/category_row.h"
#include "shell/career_mode.h"
#include "shop/counter.h"
#include "shop/shop_menu.h"
#include "stage/svg.h"

namespace shop {
namespace {

// The sliders stand in the right column, beside the alerts, and the button and the price take the middle.
constexpr QRectF kMiddle{284, 6, 204, 124};
constexpr QRectF kMixer{516, 6, 400, 124};
constexpr QRectF kAction{285, 10, 202, 56};
constexpr QRectF kPrice{340, 76, 148, 42};

std::vector<shell::Category> paintTargets() {
    std::vector<shell::Category> targets;
    for (const career::PaintCategory category : career::kShopPaintOrder) {
        const career::PaintArea& area = career::paintArea(category);
        targets.push_back({area.key, area.title, area.shopFrame});
    }
    return targets;
}

}  // namespace

PaintScreen::PaintScreen(shell::GameRoot& root)
    : CareerScreen(root),
      bay_(add<shell::CarBay>(root, shell::CarBaySpec{.holder = "shop_paint_car",
                                                      .panel = "shop_paint_display",
                                                      .prefix = "paint",
                                                      .target = cars::CarDisplayTarget::Paint,
                                                      .middle = kMiddle})),
      mixer_(bay_.panel().add<ui::ColourMixer>(
          "", ui::ColourMixerSpec{.box = kMixer,
                                  .sliders = {"mySlider_Red", "mySlider_Green", "mySlider_Blue"},
                                  .values = {"slider_red", "slider_green", "slider_blue"}})),
      price_(addPrice(bay_.panel(), "part_price", kPrice)) {
    setPicture(stage::svg("shop/booth"));
    addHeading("Paint shop", kPaintMark);
    add<shell::CategoryRow>("current_paint_part", root, "shop_paint_", paintTargets()).picked.listen([this](int tile) {
        // The tile is an index into kShopPaintOrder and not an enum value. It fits because
        // paintTargets builds the row by walking the same array.
        choose(career::kShopPaintOrder.at(static_cast<std::size_t>(tile)));
    });
    mixer_.changed.listen([this](const QColor& /*colour*/) { preview(); });
    addBuyButton(bay_.panel(), "paint_purchase", "spray", kAction).onPress([this] { paint_purchaseHandler(); });
    bay_.load(career_.user_inCar);
    // Comes after the load, since choose paints its preview onto the car in the bay.
    choose(area_);
}

void PaintScreen::choose(career::PaintCategory area) {
    area_ = area;
    price_.setText(career::numberText(career::paintArea(area).price));
    // The sliders restart from the saved colour, so an unbought mix for an area is lost when that
    // area is picked again. With no driven car they stay where they are.
    if (const career::OwnedCar* car = career_.drivenCar()) mixer_.preset(car->partsColours.colour(area).toColor());
    preview();
}

career::Rgb PaintScreen::mixed() const {
    const QColor colour = mixer_.mixed();
    return {colour.red(), colour.green(), colour.blue()};
}

void PaintScreen::paint_purchaseHandler() {
    // The spray is heard even if the purchase is then refused.
    root_.play(shell::Sound::Spray);
    if (!career::buyPaint(session_, area_, mixed())) return;
    mode_.refresh_statusCar();
    // The bay takes the car from the career again, which now includes the new colour.
    bay_.load(career_.user_inCar);
}

}  // namespace shop
