#pragma once

#include "career/career.h"
#include "ui/panel.h"

namespace shell {

/// The driver's portrait, figures and car on one panel.
class DriverCard : public ui::Panel {
public:
    /// The room that it leaves for a button, on the stage.
    static constexpr QRectF kActionBox{112, 476, 270, 56};

    explicit DriverCard(const career::Career& career);

private:
    void addPortrait(const career::Looks& driver);
    void addCar(const career::Career& career);
    void addFigures(const career::Career& career);
};

}  // namespace shell
