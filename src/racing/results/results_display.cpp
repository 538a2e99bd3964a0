/*
 * Builds the finish line and its panel once, in the constructor, from figures that are already
 * text. The outcome sets the frame, the frame picks a verdict, and the verdict's row count fixes
 * the panel's height before a row is added. The screen then reads car() and panelBox() to place
 * the car and the buttons.
 */
#include "racing/results/results_display.h"

#include "cars/floor_reflection.h"
#include "cars/standing.h"
#include "stage/stage.h"
#include "stage/svg.h"
#include "ui/heading.h"
#include "ui/icon.h"
#include "ui/paint.h"
#include "ui/panel.h"
#include "ui/price_label.h"

namespace racing {
namespace {

constexpr QPointF kCarFloor{668, 540};
constexpr double kCarScale = 0.8;

constexpr QPointF kPanelCorner{20, 76};
constexpr double kPanelWidth = 356;
constexpr double kVerdictHeight = 116;
constexpr double kRowHeight = 68;

struct Verdict {
    const char* text;
    QColor colour;
    // Must equal the number of addRow() calls that addPanel() makes for this outcome, because the
    // panel's height comes from it. A win gives 116 + 3 * 68 + 4 = 324, a loss 188.
    int rows;
};
/// By frame.
constexpr std::array kVerdicts{Verdict{"You win!", ui::kSodium, 3}, Verdict{"You lose", ui::kFlare, 1},
                               Verdict{"Practice", ui::kIon, 2}};

/// A wash of the verdict's colour, with a chequered band that fades out along its foot.
stage::PicturePtr verdictPicture(const QColor& colour) {
    // Leaves a margin of 2 at the left, top and right and ends at 116, exactly where the first row
    // begins.
    static constexpr QRectF kBox{2, 2, kPanelWidth - 4, kVerdictHeight - 2};
    static constexpr double kSquare = 8;
    return ui::shared(ui::Look("verdict", colour), kBox, [colour](QPainter& painter) {
        ui::paintGlow(painter, {kBox.center().x(), kBox.bottom()}, {kBox.width() * 0.7, kBox.height()},
                      ui::faded(colour, 0.55));
        // The gradient spans the whole box, so the fade runs once across the band instead of
        // starting again in each square.
        const QBrush squares =
            ui::across(kBox, {{0, ui::faded(ui::kWhite, 0.1)}, {0.5, ui::kWhite}, {1, ui::faded(ui::kWhite, 0.1)}});
        // Each column gets one square, in the lowest 8 units when the column is even and in the
        // next 8 up when it is odd, which makes the chequers. The width of 352 takes 44 whole
        // columns.
        for (int column = 0; column * kSquare < kBox.width(); ++column) {
            painter.fillRect(
                QRectF(kBox.left() + column * kSquare, kBox.bottom() - (1 + column % 2) * kSquare, kSquare, kSquare),
                squares);
        }
    });
}

/// Adds a row's icon and caption, and gives the box for its figure.
QRectF addRow(stage::Node& panel, int row, const ui::IconName& icon, const QString& caption) {
    // Row 2, for instance, starts at 116 + 2 * 68 = 252.
    const double top = kVerdictHeight + row * kRowHeight;
    if (row > 0) ui::addRule(panel, {20, top, kPanelWidth - 20, top});
    panel.add<ui::Icon>(
        "", ui::IconSpec{.icon = icon, .centre = {40, top + kRowHeight / 2}, .size = 36, .colour = ui::kIon});
    panel.add<stage::Text>("", QRectF(68, top, 110, kRowHeight), ui::bodyStyle(19, ui::kMist), caption);
    return {176, top + 11, kPanelWidth - 200, kRowHeight - 22};
}

}  // namespace

ResultsDisplay::ResultsDisplay(std::string name, const ResultFigures& figures) : Node(std::move(name)) {
    setFrameCount(kVerdicts.size());
    // Has to come before addPanel(), which reads the frame back to choose the verdict.
    gotoFrame(static_cast<int>(figures.outcome));

    setPicture(stage::svg("results/finish"));
    if (figures.outcome == Outcome::Won) addPicture(stage::svg("results/celebration"));
    if (figures.outcome == Outcome::Lost) addPicture(stage::filled(stage::kArea, ui::faded(ui::kInk, 0.45)));
    car_ = &cars::stand(add("results_car"), cars::View::Front, kCarFloor, kCarScale);
    cars::addFloorReflection(*car_);
    addPanel(figures);
}

void ResultsDisplay::addPanel(const ResultFigures& figures) {
    // Frames count from 1 and the array from 0, so a loss, frame 2, reads entry 1.
    const Verdict& verdict = kVerdicts.at(static_cast<std::size_t>(frame() - 1));
    panelBox_ = {kPanelCorner, QSizeF(kPanelWidth, kVerdictHeight + verdict.rows * kRowHeight + 4)};
    auto& panel = add<ui::Panel>("", ui::PanelSpec{.box = panelBox_, .accent = verdict.colour});
    panel.addPicture(verdictPicture(verdict.colour));
    panel.add<stage::Text>("", QRectF(16, 8, kPanelWidth - 32, 88), ui::headingStyle(88).centred(), verdict.text);

    const stage::TextStyle figure = ui::headingStyle(42).aligned(Qt::AlignRight);
    const bool lost = figures.outcome == Outcome::Lost;
    // A loss shows the same time under its own caption and node name, and stops after this row.
    panel.add<stage::Text>(lost ? "results_opponenttime" : "results_time",
                           addRow(panel, 0, "clock", lost ? "Lost in (s)" : "Time (s)"), figure, figures.time);
    if (lost) return;
    panel.add<stage::Text>("results_speed", addRow(panel, 1, "speed", "Speed"), figure, figures.speed);
    if (figures.outcome != Outcome::Won) return;
    panel.add<ui::PriceLabel>("results_reward",
                              ui::PriceLabelSpec{.box = addRow(panel, 2, "trophy", "Reward"), .text = figures.reward});
}

}  // namespace racing
