/*
 * Shows one region of a bust through a clipped window, with a frame drawn over its edge.
 */
#include "driver/wizard/close_up.h"

#include "ui/paint.h"

namespace driver {

CloseUp::CloseUp(const QRectF& box, const QRectF& detail) {
    auto& window = addPicture(stage::filled(box, ui::downwards(box, {{0, QColor(0xFFE9CF)}, {1, QColor(0xFF7D94)}})));
    window.setClip(box);
    // The larger ratio makes the detail cover the box both ways: 250 by 306 in a box of 124 by 152
    // is scaled by 152 / 306, not 124 / 250.
    const double scale = std::max(box.width() / detail.width(), box.height() / detail.height());
    bust_ = &window.add<cars::Bust>("");
    bust_->setScale(scale).moveTo(box.center() - detail.center() * scale);
    addPicture(ui::shared(ui::Look("close-up frame"), ui::grown(box, 3), [box](QPainter& painter) {
        painter.setPen(QPen(ui::kNight, 3));
        painter.drawRoundedRect(box, 3, 3);
    }));
}

}  // namespace driver
