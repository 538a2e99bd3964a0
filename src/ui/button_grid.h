#pragma once

#include "ui/choice.h"

namespace ui {

/// Equal cells that fill `box`, row by row. With 0 columns they all stand in one row.
std::vector<QRectF> cells(const QRectF& box, int count, int columns = 0, double gap = 10);

struct ButtonGridSpec {
    QRectF box;
    std::vector<Entry> entries;
    Layout layout = Layout::Row;
    int columns = 0;  ///< 0 puts them all in one row
    double gap = 10;
    int chosen = Choice::kNone;
};

/// Equal buttons of which one is chosen: tabs, categories, gears.
class ButtonGrid : public Choice {
public:
    ButtonGrid(std::string name, const ButtonGridSpec& spec);
};

struct ViewSwitchSpec {
    QRectF box;                        ///< 226 x 70 suits
    std::array<std::string, 3> names;  ///< of the front, side and rear button
    int chosen = 0;
    int columns = 0;  ///< 1 stands them one above another
};

/// Chooses the view of a car: 0 front, 1 side, 2 rear.
class ViewSwitch : public ButtonGrid {
public:
    ViewSwitch(std::string name, const ViewSwitchSpec& spec);
};

}  // namespace ui
