/*
 * Draws pages of randomly tuned cars, to show how parts, paint and adjustments look together. A
 * row shows one car from several sides: its views are joined to a single Car, which tune then
 * changes as a whole. The choices come from one generator in a fixed sequence, so adding, dropping
 * or moving a single draw changes the cars after it.
 */
#include "base/random.h"
#include "career/records/character_record.h"
#include "career/tables/car_models.h"
#include "cars/adjusters.h"
#include "cars/floor_reflection.h"
#include "cars/generator/generator.h"
#include "cars/paint/brushes.h"
#include "cars/wheels/wheel_parts.h"
#include "sheet.h"

namespace sheets {

namespace {

using cars::PaintCategory;
using cars::View;

constexpr int kPages = 4;
constexpr int kCarsPerPage = 6;
constexpr QSizeF kRow{2130, 490};
constexpr double kFloorY = 425;
// The left edge of each view within a row, looked up by view; the one with 0 stands leftmost.
constexpr career::PerView<double> kViewX{{720, 0, 1380}};

career::Rgb anyColour(base::Random& random) {
    const auto channel = [&random](double low) { return static_cast<float>(random.between(low, 1)); };
    // Hue and saturation are drawn in statements of their own, because C++ leaves the order of
    // evaluating arguments open and the colours could then differ between compilers. The lower
    // limits of 0.3 and 0.4 keep out greys and colours that are nearly black.
    const float hue = channel(0);
    const float saturation = channel(0.3);
    const QColor colour = QColor::fromHsvF(hue, saturation, channel(0.4));
    return {colour.red(), colour.green(), colour.blue()};
}

void tune(const cars::Car& car, base::Random& random) {
    for (const career::PartKind& kind : career::kVariantKinds) {
        // Variants count from 1, and both ends of the range can be picked.
        car.showVariant(kind.category, random.pick(1, car.variantCount(kind.category)));
    }
    for (const career::PaintArea& area : career::kPaintAreas) {
        if (area.category != PaintCategory::Tint) car.paint(area.category, anyColour(random));
    }
    car.setGlowAlpha(career::kStockOverlayAlpha);
    car.showRimColour(random.pick(1, cars::kRimColours));
    car.showTireWidth(random.pick(1, cars::kTyreWidths));
    cars::RideHeight height(car);
    // The number of steps is drawn once, in the initialiser, and then counted down. Zero leaves
    // the car as it is.
    for (int step = random.pick(0, 8); step > 0; --step) cars::growWheels(car);
    for (int step = random.pick(0, 20); step > 0; --step) height.lower(car);
    for (int step = random.pick(0, 20); step > 0; --step) cars::addNegativeCamber(car);
    cars::loadCharacter(car, {.passenger = career::defaultPassenger(), .passengerInCar = random.unit() < 0.5});
}

/// Cars with random parts, paint, wheels and lowering: the same ones on every run.
void drawTunedCars(const Output& output) {
    base::Random random(7);
    for (int number = 1; number <= kPages; ++number) {
        stage::Node page;
        for (int line = 0; line < kCarsPerPage; ++line) {
            const QRectF area({}, kRow);
            // The gradient is lightest at 0.8 of the row's 490 units, which is 392, a little above
            // the floor line at 425.
            stage::Node& row = page.addPicture(stage::filled(
                area, cars::downward(
                          area, {{0, cars::rgb(0x2b303c)}, {0.8, cars::rgb(0x5a6275)}, {1, cars::rgb(0x333845)}})));
            row.setY(line * kRow.height());
            const int model =
                career::kCarModels[static_cast<std::size_t>(random.pick(0, career::kCarModels.size() - 1))].id;
            cars::Car car;
            for (const View view : career::kViews) {
                // Subtracting the view's own ground line brings its wheels to the floor line,
                // whichever view it is.
                stage::Node& holder = row.add().moveTo(kViewX[view], kFloorY - cars::groundY(view));
                car.setView(view, cars::fillHolder(holder, model, view)[view]);
                cars::addFloorReflection(holder);
            }
            // Comes after the loop, when the car holds its views, so that they all get the same
            // tuning.
            tune(car, random);
        }
        output.save(QString("tuned-%1").arg(number), page, {kRow.width(), kRow.height() * kCarsPerPage});
    }
}

const Sheet kSheet("tuned", drawTunedCars);

}  // namespace

}  // namespace sheets
