/*
 * Divides a box into equal cells and fills them with the options of a `Choice`. `ButtonGrid` moves
 * itself to the box's corner and lays its cells out from its own origin, while `ViewSwitch` is
 * only a grid with three fixed entries.
 */
#include "ui/button_grid.h"

namespace ui {

std::vector<QRectF> cells(const QRectF& box, int count, int columns, double gap) {
    if (count <= 0) return {};
    if (columns <= 0) columns = count;
    // Rounds up, so 5 cells in 2 columns take 3 rows and the last row is left partly empty.
    const int rows = (count + columns - 1) / columns;
    // Each pitch includes a gap, and the box lends one for the last cell: 100 wide with 3 columns
    // and a gap of 10 gives cells of 26.7, and 3 x 26.7 + 2 x 10 = 100.
    const QSizeF pitch((box.width() + gap) / columns, (box.height() + gap) / rows);
    std::vector<QRectF> result;
    for (int cell = 0; cell < count; ++cell) {
        const auto [row, column] = std::div(cell, columns);
        result.emplace_back(box.topLeft() + QPointF(column * pitch.width(), row * pitch.height()),
                            pitch - QSizeF(gap, gap));
    }
    return result;
}

ButtonGrid::ButtonGrid(std::string name, const ButtonGridSpec& spec) : Choice(std::move(name)) {
    moveTo(spec.box.topLeft());
    const auto boxes = cells({{}, spec.box.size()}, static_cast<int>(spec.entries.size()), spec.columns, spec.gap);
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        addOption<Button>(spec.entries[index].name, spec.entries[index].button(boxes[index], spec.layout));
    }
    Choice::choose(spec.chosen);
}

ViewSwitch::ViewSwitch(std::string name, const ViewSwitchSpec& spec)
    : ButtonGrid(std::move(name), {.box = spec.box,
                                   .entries = {{spec.names[0], "Front", "view-front"},
                                               {spec.names[1], "Side", "view-side"},
                                               {spec.names[2], "Rear", "view-rear"}},
                                   .layout = Layout::Tile,
                                   .columns = spec.columns,
                                   .gap = 8,
                                   .chosen = spec.chosen}) {}

}  // namespace ui
