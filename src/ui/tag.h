#pragma once

#include "ui/icon.h"

namespace ui {

struct TagSpec {
    QRectF box;  ///< 22 to 44 high
    QString text;
    IconName icon;
    QColor colour = kFlare;
};

/// A flat label that cannot be pressed: NEW, OWNED, INSTALLED, a count. Its origin is its centre.
class Tag : public stage::Node {
public:
    Tag(std::string name, const TagSpec& spec);

    void setText(const QString& text) { label_->setText(text); }

private:
    stage::Text* label_;
};

/// Adds a small round mark for the corner of a tile: a lock, a tick.
stage::Node& addBadge(stage::Node& parent, QPointF centre, const IconName& icon, const QColor& colour = kSteel);

}  // namespace ui
