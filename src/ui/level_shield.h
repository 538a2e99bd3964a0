#pragma once

#include "ui/theme.h"

namespace ui {

struct LevelShieldSpec {
    QPointF centre;
    int level = 1;
    double height = 40;
};

/// The player's level on a shield. The name goes to the number inside it.
class LevelShield : public stage::Node {
public:
    LevelShield(std::string name, const LevelShieldSpec& spec);

    void setLevel(int level) { number_->setText(QString::number(level)); }

private:
    stage::Text* number_;
};

}  // namespace ui
