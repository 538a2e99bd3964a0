#pragma once

#include "shell/start/poster_car.h"
#include "ui/icon.h"

namespace shell {

struct ModeCardSpec {
    QPointF topLeft;
    QString scene;  ///< a drawing of 420 x 330
    Poster car;
    double carScale = 1;
    ui::IconName icon;
    QString title;
    QString promise;
    QColor accent;
};

/// A poster for one of the two modes, which is pressed as a whole.
class ModeCard final : public stage::Node {
public:
    ModeCard(std::string name, const ModeCardSpec& spec);
};

}  // namespace shell
