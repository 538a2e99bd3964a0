/*
 * Shows a tally of the goals reached beside a scrolling list with one row per goal. Both parts
 * read the career's awarded flags once, while the screen is being built, so a goal awarded later
 * shows at the next entry. The goal supplies the coins and the slot of its flag, while the words
 * come from the text table at the same position.
 */
#include "shell/settings/goals_screen.h"

#include "shell/settings/goal_texts.h"
#include "shell/settings/settings_screen.h"
#include "stage/clip.h"
#include "stage/svg.h"
#include "ui/meter.h"
#include "ui/paint.h"
#include "ui/panel.h"
#include "ui/plate.h"
#include "ui/price_label.h"
#include "ui/scroll_list.h"

namespace shell {
namespace {

constexpr QRectF kTally{20, 108, 240, 516};
constexpr QRectF kListPanel{274, 108, 666, 516};
// At this rate the slider's end brings the last row to the window's lower edge.
constexpr double kScrollRate = 12.2;
// A row is 90 high, which leaves a gap of 10. A change here or in the number of goals alters the
// list's length, so `kScrollRate` has to follow.
constexpr double kRowPitch = 100;
constexpr QRectF kList{290, 120, 642, 492};
constexpr QRectF kRow{2, 3, 590, 90};
constexpr QRectF kEmblem{20, 15, 66, 64};
// The tick's centre, level with the middle of the row: 3 + 90 / 2 = 48.
constexpr QPointF kTick{552, 48};

stage::PicturePtr rowPicture(bool awarded) {
    // The flag is part of the look, which keeps the two appearances of a row apart.
    return ui::shared(ui::Look("goal row", awarded), ui::grown(kRow, 2), [awarded](QPainter& painter) {
        const QPainterPath shape = ui::chamfered(kRow, 12);
        painter.fillPath(shape, ui::downwards(kRow, {{0, QColor(0x262D66)}, {1, QColor(0x151940)}}));
        painter.strokePath(shape, QPen(awarded ? ui::faded(ui::kSodium, 0.8) : ui::faded(ui::kSlate, 0.55), 1.3));
        // Set after the outline is stroked, so the border keeps its outer half. It holds back the
        // glow, which is centred at x 53 and would spill over the left edge.
        painter.setClipPath(shape);
        if (awarded) {
            ui::paintGlow(painter, kEmblem.center(), {380, 110}, ui::faded(ui::kSodium, 0.22));
            ui::paintPlate(painter, kEmblem, ui::Tone::Chosen);
        } else {
            ui::paintWell(painter, kEmblem);
        }
    });
}

/// Frame 1 is an empty socket, frame 2 the tick.
stage::Node& addTick(stage::Node& row, std::size_t slot) {
    // The name carries the goal's slot, not its row in the list.
    auto& tick = row.add<stage::Clip>("goalcompleted_" + std::to_string(slot));
    const QRectF box = ui::centred({42, 40});
    tick.addFrame().setPicture(ui::wellPicture(box));
    tick.addFrame()
        .setPicture(ui::platePicture(box, ui::Tone::Cash))
        .add<ui::Icon>("", ui::IconSpec{.icon = "check", .size = 32, .colour = ui::inkOn(ui::Tone::Cash)});
    return tick.moveTo(kTick);
}

void fillRow(stage::Node& row, const career::Goal& goal, const GoalText& text, bool awarded) {
    row.setPicture(rowPicture(awarded));
    row.add<ui::Icon>("",
                      ui::IconSpec{text.icon, kEmblem.center(), 46, awarded ? ui::inkOn(ui::Tone::Chosen) : ui::kIon});
    row.add<stage::Text>("", QRectF(110, 10, 320, 32), ui::headingStyle(30, awarded ? ui::kSodium : ui::kWhite),
                         text.title);
    row.add<stage::Text>("", QRectF(107, 44, 320, 42), ui::bodyStyle(18, ui::kMist).wrapped(), text.task);
    row.add<ui::PriceLabel>(
        "",
        ui::PriceLabelSpec{.box = {432, 30, 82, 36}, .text = QString::number(goal.coins), .money = ui::Money::Coins});
    // Every row gets both frames; the flag only chooses which one shows.
    addTick(row, goal.slot).gotoFrame(awarded ? 2 : 1);
}

}  // namespace

GoalsScreen::GoalsScreen(GameRoot& root) : CareerScreen(root, Scenery::Dimmed) {
    addHeading("Goals", kGoalsMark);
    addTally();
    add<ui::Panel>("", ui::PanelSpec{.box = kListPanel});
    const ui::ScrollListSpec spec{.box = kList, .list = "goals_display", .slider = "goals_slider", .rate = kScrollRate};
    stage::Node& list = add<ui::ScrollList>("", spec).list();
    for (std::size_t index = 0; index < career::kGoals.size(); ++index) {
        const career::Goal& goal = career::kGoals[index];
        // Two different indexes: the position picks the text and the height, so index 2 lies at
        // 200, while the goal's own slot picks the flag. Using one for the other would tick the
        // wrong rows wherever they differ.
        fillRow(list.add().setY(kRowPitch * static_cast<double>(index)), goal, kGoalTexts[index],
                career_.goalsArray.awarded[goal.slot]);
    }
}

// Counts the awarded goals and adds up their coins from the goals table, so the sum is what those
// goals are worth there, not a record of payments.
void GoalsScreen::addTally() {
    int reached = 0;
    int coins = 0;
    for (const career::Goal& goal : career::kGoals) {
        if (!career_.goalsArray.awarded[goal.slot]) continue;
        ++reached;
        coins += goal.coins;
    }

    auto& panel = add<ui::Panel>("", ui::PanelSpec{.box = kTally, .accent = ui::kSodium});
    // Gives every line the same left edge and width, so only the top and the height vary.
    const auto line = [&panel](double top, double height) { return QRectF(20, top, panel.content().width(), height); };
    panel.addPicture(stage::svg("settings/trophy")).moveTo(kTally.width() / 2, 140);
    ui::addSection(panel, line(288, 20), "Goals reached");
    panel.add<stage::Text>("goals_reached", line(312, 60), ui::headingStyle(58).centred(),
                           QString("%1 / %2").arg(reached).arg(career::kGoals.size()));
    // The cast comes before the division, which would otherwise drop the fraction: 9 of 36 gives
    // 0.25, not 0.
    const double share = static_cast<double>(reached) / career::kGoals.size();
    panel.add<ui::Meter>("", ui::MeterSpec{.box = line(378, 16), .value = share, .colour = ui::kSodium});
    ui::addSection(panel, line(420, 20), "Coins won");
    panel.add<ui::PriceLabel>(
        "goals_coins", ui::PriceLabelSpec{line(448, 46), QString::number(coins), ui::Money::Coins, Qt::AlignHCenter});
}

}  // namespace shell
