#pragma once

#include "shell/career_screen.h"

namespace shell {

/// `bgImage`: the garage behind the hub and the menus, with the driven car on its turntable.
class Garage : public stage::Node {
public:
    Garage();

    void setScene(Scenery scenery);
    void showCar(const career::Career& career);

private:
    stage::Node& room_;
    stage::Node& turntable_;
    stage::Node& vacancy_;
    stage::Node& car_;
    stage::Node& dusk_;
};

}  // namespace shell
