/*
 * Builds the licence card that previews the driver. The background is one painted picture that
 * holds nothing personal; the title, photograph and entries are nodes laid over it. The looks are
 * read once, on construction, and afterwards only the name can be changed, through the text node
 * kept for it.
 */
#include "driver/wizard/licence.h"

#include "driver/wizard/close_up.h"
#include "ui/icon.h"
#include "ui/paint.h"

namespace driver {
namespace {

constexpr QRectF kCard{-200, -120, 400, 240};
constexpr double kCorner = 14;
constexpr double kBandHeight = 52;
constexpr QRectF kPhotograph{-182, -52, 124, 152};
constexpr QRectF kHeadAndShoulders{-125, -158, 250, 306};
constexpr double kColumn = -38;

// Squares are 52 / 4 = 13 wide and run leftwards from the card's right edge, fading from 0.85 in
// the first column to about 0.12 in the seventh.
void paintChequers(QPainter& painter) {
    constexpr int kRows = 4;
    constexpr int kColumns = 7;
    constexpr double kSide = kBandHeight / kRows;
    for (int column = 0; column < kColumns; ++column) {
        // Even columns fill rows 0 and 2, odd ones rows 1 and 3, which gives the chequered
        // pattern.
        for (int row = column % 2; row < kRows; row += 2) {
            painter.fillRect(QRectF(kCard.right() - (column + 1) * kSide, kCard.top() + row * kSide, kSide, kSide),
                             ui::faded(ui::kWhite, 0.85 * (kColumns - column) / kColumns));
        }
    }
}

void paintCard(QPainter& painter) {
    QPainterPath card;
    card.addRoundedRect(kCard, kCorner, kCorner);
    ui::paintHalo(painter, card.translated(0, 5), ui::kInk, 24, 0.2);
    painter.fillPath(card, ui::across(kCard, {{0, ui::kWhite}, {0.6, QColor(0xDCE2FF)}, {1, QColor(0xF6D9F0)}}));
    // The rings and the band reach past the rounded corners, so they are painted under this clip.
    // It is lifted before the outline, whose outer half would otherwise be cut off.
    painter.setClipPath(card);
    // Fine rings, as on security paper.
    painter.setPen(QPen(ui::faded(ui::kViolet, 0.1), 1));
    for (int radius = 12; radius < 400; radius += 9) painter.drawEllipse(QPoint(150, 70), radius, radius);
    const QRectF band(kCard.topLeft(), QSizeF(kCard.width(), kBandHeight));
    painter.fillRect(band, ui::across(band, {{0, ui::kFlare}, {1, ui::kViolet}}));
    paintChequers(painter);
    painter.setClipping(false);
    painter.strokePath(card, QPen(ui::kMist, 2));
    painter.strokePath(ui::polyline({{kColumn, 18}, {182, 18}}), QPen(ui::kSlate, 1));
}

}  // namespace

Licence::Licence(const career::Looks& holder) {
    setPicture(ui::shared(ui::Look("licence"), ui::grown(kCard, 20), paintCard));
    add<stage::Text>("", QRectF(-182, kCard.top(), 280, kBandHeight), ui::headingStyle(32), "Street racing licence");
    add<CloseUp>(kPhotograph, kHeadAndShoulders).dress(holder);

    // Adds a small caption with its value 20 below, and returns the value's node so that a caller
    // can change it later.
    const auto addEntry = [this](double top, const char* caption, const QString& value, double width) {
        add<stage::Text>("", QRectF(kColumn, top, width, 18), ui::captionStyle(12, ui::kSlate), caption);
        return &add<stage::Text>("", QRectF(kColumn, top + 20, width, 44), ui::headingStyle(38, ui::kNight), value);
    };
    holder_ = addEntry(-50, "Driver", holder.name, 220);
    addEntry(34, "Class", "Rookie", 140);
    add<ui::Icon>("", ui::IconSpec{.icon = "steering", .centre = {150, 70}, .size = 68, .colour = ui::kViolet})
        .setAlpha(0.5);
}

}  // namespace driver
