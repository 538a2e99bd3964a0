/*
 * Draws sheets of car fittings: rims, tyres, brakes, exhausts, seats and mirrors. A drawing
 * function gives Grid a callback that builds a part in a new cell and returns it, and Grid calls
 * it again for each frame the part has. Wheel parts are shown on a complete wheel, so the callback
 * returns just the child that is to vary. Saving closes the last row and lays the background.
 */
#include "cars/cabin/cabin_parts.h"
#include "cars/paint/brushes.h"
#include "cars/wheels/wheel_parts.h"
#include "sheet.h"

namespace sheets {

namespace {

using cars::View;
using stage::Node;

constexpr double kCell = 130;
constexpr double kUnitsPerMm = 0.17;

/// Square cells, filled row by row.
class Grid {
public:
    explicit Grid(int columns) : columns_(columns) {}

    /// A new cell, with its origin in the middle.
    Node& cell() {
        // Counts the cell as it places it. The half added to column and row puts the origin in the
        // middle.
        const auto [row, column] = std::div(cells_++, columns_);
        return page_.add().moveTo((column + 0.5) * kCell, (row + 0.5) * kCell);
    }
    // Rounds up to whole rows: with 9 columns, 10 cells become 18, and 9 stay 9.
    void endRow() { cells_ = (cells_ + columns_ - 1) / columns_ * columns_; }
    /// Fills a cell with each variant of the part that `make` puts there.
    void variants(const std::function<Node&(Node& cell)>& make) {
        // The number of variants is known only once a part exists, so the loop starts with a count
        // of 1 and corrects it from the first part. Each variant gets a part of its own.
        for (int variant = 1, count = 1; variant <= count; ++variant)
            count = make(cell()).gotoFrame(variant).frameCount();
    }
    void save(const Output& output, const QString& name, double scale) {
        // Without this the division below would cut off an unfinished last row.
        endRow();
        const QSizeF size = QSize(columns_, cells_ / columns_) * kCell;
        page_.setPicture(stage::filled(QRectF({}, size), cars::rgb(0x4a5263)));
        output.save(name, page_, size, scale);
    }

private:
    Node page_;
    int columns_;
    int cells_ = 0;
};

Node& painted(Node& panel, QRgb colour) {
    // The panel must have children named "fill" and "outline". The outline takes a darker shade of
    // the same colour.
    panel["fill"].setColour(stage::ColourTransform::flat(QColor(colour)));
    panel["outline"].setColour(stage::ColourTransform::flat(QColor(colour).darker()));
    return panel;
}

/// Puts a whole wheel into its arch, and returns the cell.
Node& wheel(Node& cell, const cars::WheelFit& fit = {}) {
    constexpr double kArch = 64;
    QPainterPath arch;
    arch.addEllipse({}, kArch, kArch);
    // Added before the wheel, so that it lies behind. Its diameter of 128 just fits the cell of
    // 130.
    cell.addPicture(stage::filled(arch, cars::rgb(0x0b0c0f)));
    cars::addWheel(cell, cars::Axle::Rear, {}, fit, kArch);
    painted(cell["calipersr"], 0xe0202a);
    painted(cell["springsr"], 0x30b0ff);
    return cell;
}

void drawRims(const Output& output) {
    Grid custom(8);
    // The return type must be spelled out: without it the lambda would return a Node by value, not
    // the one in the cell.
    custom.variants([](Node& cell) -> Node& { return wheel(cell)["rimsr"]; });
    custom.save(output, "rims", 1.8);

    Grid factory(9);
    for (int design = 0; design < cars::kStockRimDesigns; ++design) wheel(factory.cell(), {.stockDesign = design});
    int style = 1;
    // Rim and colour move on together: the first cell has colour 1 on rim frame 2, the second
    // colour 2 on frame 3. The rim's frame is set before its "rimcolour" is looked up.
    factory.variants([&](Node& cell) -> Node& { return wheel(cell)["rimsr"].gotoFrame(++style)["rimcolour"]; });
    factory.save(output, "rims-factory-and-colours", 1.6);
}

void drawTyres(const Output& output) {
    Grid grid(9);
    grid.variants([](Node& cell) -> Node& { return wheel(cell)["tiresr"]; });
    grid.variants([](Node& cell) -> Node& { return wheel(cell, {.rimRadius = 38, .offroad = true})["tiresr"]; });
    for (const char* part : {"calipersr", "rotorsr", "springsr"}) {
        grid.variants([part](Node& cell) -> Node& {
            // The rim stays on frame 4 while the part returned below goes through its variants.
            wheel(cell)["rimsr"].gotoFrame(4);
            return cell[part];
        });
    }
    grid.variants([](Node& cell) -> Node& { return painted(wheel(cell)["rimsr"]["lugs"], 0xff4040); });
    grid.variants([](Node& cell) -> Node& {
        return cell.adopt(cars::makeEndTyre("", cars::Flank::Left, {60, 120}, false));
    });
    grid.variants([](Node& cell) -> Node& { return cell.adopt(cars::makeSideExhaust("", 10)).setX(-30); });
    // Starts the rear exhausts on a new row; the groups before them follow on without a break.
    grid.endRow();
    grid.variants([](Node& cell) -> Node& { return cell.adopt(cars::makeRearExhaust("", cars::Flank::Left, 18)); });
    grid.save(output, "tyres-brakes-exhausts", 1.6);
}

void drawSeats(const Output& output) {
    constexpr double kHeadY = -42;
    // As wide as the number of front seats, so a view with a frame for each of them fills exactly
    // one row.
    Grid grid(cars::kFrontSeats);
    for (const View view : career::kViews) {
        grid.variants([view](Node& cell) -> Node& {
            return painted(cell.adopt(cars::makeSeat("", view, kUnitsPerMm)).setY(kHeadY), 0xc8322c);
        });
    }
    for (const View view : career::kViews) {
        grid.variants([view](Node& cell) -> Node& {
            return painted(cell.adopt(cars::makeBackSeat("", view, 0.1, 1150)).setY(kHeadY), 0x3a7be0);
        });
        // Mirrors follow the back seats of the same view directly, without a new row.
        grid.variants(
            [view](Node& cell) -> Node& { return cell.adopt(cars::makeRearViewMirror("", view, 0.35)).setY(kHeadY); });
    }
    grid.save(output, "seats", 1.1);
}

const Sheet kRims("rims", drawRims);
const Sheet kTyres("tyres", drawTyres);
const Sheet kSeats("seats", drawSeats);

}  // namespace

}  // namespace sheets
