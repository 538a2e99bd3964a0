/*
 * Draws one sheet with all the icons, each above its name, in rows of 14. The page's own child
 * count serves as the running index, so nothing but cells may be added to the page.
 */
#include "sheet.h"
#include "ui/icon.h"

namespace sheets {

namespace {

constexpr int kColumns = 14;
constexpr QSizeF kCell{84, 80};

/// Every icon, with its name.
void drawIcons(const Output& output) {
    stage::Node page;
    for (const ui::IconName& icon : ui::IconName::all()) {
        // Read before the new cell is added, so it is that cell's index: the fifteenth icon finds
        // 14 and goes to row 1, column 0.
        const auto [row, column] = std::div(page.childCount(), kColumns);
        stage::Node& cell = page.add().moveTo(column * kCell.width(), row * kCell.height());
        cell.add<ui::Icon>("", ui::IconSpec{.icon = icon, .centre = {kCell.width() / 2, 32}});
        cell.add<stage::Text>("", QRectF(0, 58, kCell.width(), 16), ui::bodyStyle(12, ui::kMist).centred(),
                              icon.text());
    }
    // Rounds up, so that an unfinished last row is not cut off.
    const int rows = (page.childCount() + kColumns - 1) / kColumns;
    output.save("icons", page, {kColumns * kCell.width(), rows * kCell.height()}, 1.5);
}

const Sheet kSheet("icons", drawIcons);

}  // namespace

}  // namespace sheets
