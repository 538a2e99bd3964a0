/*
 * Gives widget tests a stage of their own and a tap, which presses and lifts finger 0 at one point
 * without letting time pass.
 */
#pragma once

#include <gmock/gmock.h>

#include "stage/stage.h"

namespace ui {

class WidgetTest : public testing::Test {
protected:
    void tap(QPointF point) {
        input.press(0, point);
        input.release(0, point);
    }
    void tap(const stage::Node& node) { tap(node.stageBounds().center()); }

    stage::Stage stage;
    // Bound to the stage above, so it must stay declared after it.
    stage::Input& input = stage.input();
};

}  // namespace ui
