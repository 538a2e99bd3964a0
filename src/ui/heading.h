#pragma once

#include "ui/theme.h"

namespace ui {

struct HeadingSpec {
    QRectF box{20, 54, 480, 44};  ///< the default lies just beneath the status bar
    QString text;
    double size = 36;
    QColor accent = kFlare;
    bool shaded = false;  ///< on a pool of shadow, for a bright backdrop
};

/// Three stripes and a title.
class Heading : public stage::Node {
public:
    Heading(std::string name, const HeadingSpec& spec);

    void setText(const QString& text) { label_->setText(text); }

private:
    stage::Text* label_;
};

/// Adds a small caption with a rule running on to the right edge of `box`: the start of a group of controls.
stage::Node& addSection(stage::Node& parent, const QRectF& box, const QString& text, const QColor& colour = kIon);
/// Adds a faint line between groups of controls.
stage::Node& addRule(stage::Node& parent, const QLineF& line);

}  // namespace ui
