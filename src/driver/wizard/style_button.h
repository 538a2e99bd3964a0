#pragma once

#include "driver/wizard/close_up.h"
#include "driver/wizard/steps.h"
#include "ui/button.h"

namespace driver {

/// Moves a feature on to its next variant. There is no way back, so it shows what a press will bring.
class StyleButton : public ui::Button {
public:
    StyleButton(const StyleChange& change, const QRectF& box);

    void showNextFor(const career::Looks& looks);

private:
    career::Feature feature_;
    QString caption_;
    QRectF gaugeBox_;
    CloseUp* preview_;
    stage::Text* worn_;
    stage::Text* next_;
    stage::Node* gauge_;
    stage::Node* arrow_;
};

}  // namespace driver
