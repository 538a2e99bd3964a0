/*
 * Registers three sheets that show the cars as stock models and with the variants of their parts.
 * The stock sheet saves one picture for each model and view, while the other two lay cells out on
 * a page and save that page scaled down. Their cells come from addCell, which returns the drawing
 * inside, so that drawKind can hand it to a Car and switch its parts.
 */
#include "career/tables/car_models.h"
#include "cars/car.h"
#include "cars/paint/brushes.h"
#include "sheet.h"
#include "stage/capture.h"
#include "stage/text.h"

namespace sheets {

namespace {

using cars::View;

constexpr int kModelColumns = 7;
constexpr double kModelScale = 0.5;
constexpr double kVariantScale = 0.7;
/// An end view leaves the sides of its box empty.
constexpr double kEndMargin = 85;
/// A coupe, a hatch and a pickup.
constexpr std::array kFittedModels{4, 178, 73};
/// Where some kinds meet more than those three have: a spare wheel on the tailgate, an open car under a top.
std::vector<int> modelsFor(career::PartCategory kind) {
    std::vector<int> models(kFittedModels.begin(), kFittedModels.end());
    if (kind == career::PartCategory::Trunk) models.insert(models.end(), {97, 214});
    if (kind == career::PartCategory::Roof) models.insert(models.end(), {34, 124});
    return models;
}

QString nameOf(View view) {
    return career::kViewNames[view].data();
}

// A side view keeps the full width, while the others lose 85 units at both ends, 170 in all. The
// height is the same for every view, so rows keep one pitch.
QSizeF cellSize(View view) {
    return cars::kViewBox.size() - QSizeF(view == View::Side ? 0 : 2 * kEndMargin, 0);
}

/// One drawing before a pale wall, with a caption.
stage::Node& addCell(stage::Node& page, QPointF corner, int model, View view, const QString& caption) {
    const QRectF area({}, cellSize(view));
    stage::Node& cell =
        page.addPicture(stage::filled(area, cars::downward(area, {{0, cars::rgb(0xd3d6dd)}, {1, cars::rgb(0xb4b9c4)}})))
            .moveTo(corner);
    const stage::TextStyle lettering{.size = 22, .colour = cars::rgb(0x30364a)};
    cell.add<stage::Text>("caption", QRectF(8, 4, 400, 30), lettering).setText(caption);
    // Puts the car's centre line in the middle of the cell, however narrow that is. The vertical
    // shift is the difference between the ground lines: nothing for the front view, and for the
    // others just enough to stand at the same level.
    stage::Node& holder =
        cell.add().moveTo(area.center().x() - cars::kCentreX, cars::groundY(View::Front) - cars::groundY(view));
    return cars::fillHolder(holder, model, view)[view];
}

void drawStockCars(const Output& output) {
    for (const career::CarModel& model : career::kCarModels) {
        for (const View view : career::kViews) {
            // A fresh holder for each picture, so that no earlier car is left in it.
            stage::Node holder;
            cars::fillHolder(holder, model.id, view);
            output.save(QString("cars/%1-%2").arg(model.id).arg(nameOf(view)),
                        stage::capture(holder, cars::kViewBox, 1));
        }
    }
}

void drawModels(const Output& output) {
    for (const View view : career::kViews) {
        const QSizeF cell = cellSize(view);
        stage::Node page;
        int index = 0;
        for (const career::CarModel& model : career::kCarModels) {
            // The row must be worked out before the next statement raises the index. With seven
            // columns, index 9 lands in row 1, column 2.
            const int row = index / kModelColumns;
            addCell(page, {index++ % kModelColumns * cell.width(), row * cell.height()}, model.id, view,
                    model.stem.data());
        }
        // Rounds up, so that a last row that is only partly filled still counts: 15 models take 3
        // rows, 14 take 2.
        const int rows = (index + kModelColumns - 1) / kModelColumns;
        output.save("models-" + nameOf(view), page, {kModelColumns * cell.width(), rows * cell.height()}, kModelScale);
    }
}

/// A row for each variant; across it, each model in the views that show the kind.
void drawKind(const Output& output, const career::PartKind& kind) {
    stage::Node holder;
    // This car is never drawn. It only tells how many variants the kind has, and that number of
    // rows serves every model on the page.
    const int variants = cars::fillHolder(holder, kFittedModels.front()).variantCount(kind.category);
    stage::Node page;
    QPointF corner;
    for (const int model : modelsFor(kind.category)) {
        for (const View view : career::kViews) {
            // A skipped view does not move the corner, so it leaves no empty column.
            if (!kind.children.shownIn(view)) continue;
            for (int variant = 1; variant <= variants; ++variant) {
                corner.setY((variant - 1) * cars::kViewBox.height());
                cars::Car car;
                // The car needs its drawing before showVariant can change it. It has just this one
                // view, so the other cells keep their own variants.
                car.setView(view, addCell(page, corner, model, view, QString::number(variant)));
                car.showVariant(kind.category, variant);
            }
            corner.rx() += cellSize(view).width();
        }
    }
    // The corner has moved past the last column by now, so its x is the width of the page.
    output.save(QString("variants-%1").arg(kind.key.data()), page, {corner.x(), variants * cars::kViewBox.height()},
                kVariantScale);
}

void drawVariants(const Output& output) {
    for (const career::PartKind& kind : career::kVariantKinds) drawKind(output, kind);
}

const Sheet kStockCars("cars", drawStockCars);
const Sheet kModels("models", drawModels);
const Sheet kVariants("variants", drawVariants);

}  // namespace

}  // namespace sheets
