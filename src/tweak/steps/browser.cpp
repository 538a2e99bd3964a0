/*
 * Switches between one car and a grid of nine to a page, with page_ deciding which: set for the
 * grid, empty for the single view. The two arrows and the counter serve both views, so
 * showNextBackButtons() has to run after each change of page or car. Grid cells borrow their car
 * drawings from the collection, and clearGrid() hands them back before the cells go. Picking a
 * cell leads through returnDisplayOne(), which selects that car and ends the grid.
 */
#include "tweak/steps/browser.h"

#include "tweak/designs.h"
#include "ui/button_grid.h"
#include "ui/paint.h"

namespace tweak {
namespace {

using shell::Sound;

constexpr int kGridSide = 3;
constexpr int kCellsOnPage = kGridSide * kGridSide;
constexpr std::array kColumnX{97.45, 355.45, 614.0};
constexpr std::array kRowY{103.7, 252.8, 399.8};
constexpr QRectF kCell{0, 0, 250, 137.35};

// The edge colour is the only difference between the current car's cell and the others, and it is
// part of the look's key.
stage::PicturePtr cellPicture(bool current) {
    const QColor edge = current ? ui::kSodium : ui::kSlate;
    const QRectF box = kCell.adjusted(0, 0, 0, 4);
    return ui::shared(ui::Look("grid cell", edge), ui::grown(box, 2), [box, edge](QPainter& painter) {
        painter.setBrush(
            ui::downwards(box, {{0, ui::kNight}, {0.75, ui::mix(ui::kSteel, ui::kSlate, 0.6)}, {1, ui::kSteel}}));
        painter.setPen(ui::roundPen(edge, 2));
        painter.drawPath(ui::chamfered(box, 12));
    });
}

}  // namespace

Browser::Browser(Visit& visit)
    : Step(visit, 1, "Pick a car"),
      collection_(visit.collection),
      grid_(add("displayAllMC")),
      back_(addEdgeArrow(*this, "menu_backMC", -1, [this](int by) { step(by); })),
      next_(addEdgeArrow(*this, "menu_nextMC", 1, [this](int by) { step(by); })),
      counter_(addCounter(*this, "model_count")) {
    addActions();
    showNextBackButtons();
}

void Browser::addActions() {
    // Wraps a plain function of the visit in a handler that beeps first. The inner lambda copies
    // the pointer, as the parameter ends with this call.
    const auto beepAnd = [this](void (*action)(Visit&)) {
        return [this, action] {
            visit_.play(Sound::Beep);
            action(visit_);
        };
    };
    const std::array<std::pair<ui::Entry, std::function<void()>>, 4> actions{{
        {{"displayOne_btnMC", "One car", "single"}, [this] { returnDisplayOne(collection_.position()); }},
        {{"displayAll_btnMC", "All cars", "grid"}, [this] { displayAll(page_.value_or(0)); }},
        {{"save_buttonMC", "Save", "save"}, beepAnd(saveCar)},
        {{"load_buttonMC", "Load", "load"}, beepAnd(loadCar)},
    }};
    const auto boxes = ui::cells(kTopRow.adjusted(0, -4, 0, 2), actions.size());
    for (std::size_t index = 0; const auto& [entry, action] : actions) {
        add<ui::Button>(entry.name, entry.button(boxes.at(index++), ui::Layout::Tile)).onPress(action);
    }
}

void Browser::step(int by) {
    visit_.play(Sound::Item);
    // In the grid a step turns a page and leaves the selected car alone. The range is not checked,
    // since the arrows are hidden at either end.
    if (page_) return displayAll(*page_ + by);
    collection_.select(collection_.position() + by);
    showNextBackButtons();
}

void Browser::displayAll(int page) {
    // The cells of the page shown before must return their drawings before new ones are lent.
    clearGrid();
    page_ = page;
    collection_.myCar().hide();
    const int first = page * kCellsOnPage;
    // The last page may be short: with 20 cars, page 2 starts at 18 and gets 2 cells.
    for (int cell = 0; cell < std::min(kCellsOnPage, collection_.count() - first); ++cell) {
        addCell(first + cell, cell / kGridSide, cell % kGridSide);
    }
    gridToggled(true);
    showNextBackButtons();
}

void Browser::addCell(int position, int row, int column) {
    // The number after the c is the row and the one after the r the column, both from 1: row 0,
    // column 2 is "c1r3".
    const std::string name = "c" + std::to_string(row + 1) + "r" + std::to_string(column + 1);
    Node& cell = grid_.addPicture(cellPicture(position == collection_.position()), name);
    cell.moveTo(kColumnX.at(static_cast<std::size_t>(column)), kRowY.at(static_cast<std::size_t>(row)))
        .setHitArea(kCell);
    cell.onPress([this, position] { returnDisplayOne(position); });
    // The holder scales the drawing to the cell's width and takes no touches, which leaves the
    // press to the cell. clearGrid() looks it up by the name "car".
    Node& holder = cell.add("car").setScale(kCell.width() / cars::kViewBox.width()).setTouchable(stage::Touchable::No);
    collection_.lend(position, cars::View::Front, holder);
}

void Browser::clearGrid() {
    // Clearing first would drop the holders with the lent drawings still in them.
    for (const auto& cell : grid_.children()) collection_.takeBack((*cell)["car"]);
    grid_.clear();
}

// The position comes by value, because clearGrid() removes the cell whose handler passed it. page_
// must be empty before the arrows are updated, or they would still count pages.
void Browser::returnDisplayOne(int position) {
    clearGrid();
    page_.reset();
    collection_.myCar().show();
    collection_.select(position);
    gridToggled(false);
    showNextBackButtons();
}

void Browser::showNextBackButtons() {
    const int at = page_.value_or(collection_.position());
    // Index of the last page or car. With 20 cars the grid gives 19 / 9 = 2, so "Page 1 / 3".
    // Taking 1 off first keeps 18 cars at two pages.
    const int last = (collection_.count() - 1) / (page_ ? kCellsOnPage : 1);
    back_.setVisible(at > 0);
    next_.setVisible(at < last);
    counter_.setText(QString(page_ ? "Page %1 / %2" : "Car %1 / %2").arg(at + 1).arg(last + 1));
}

}  // namespace tweak
