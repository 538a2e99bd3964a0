#pragma once

#include "ui/slider.h"

namespace ui {

struct ScrollListSpec {
    QRectF box;
    std::string list;  ///< the names of the moving part and of its slider
    std::string slider;
    double rate = 1;  ///< how far the list rises for each unit of the slider's 255
};

/// A window on a tall list, with an upright slider at its right edge.
class ScrollList : public stage::Node {
public:
    ScrollList(std::string name, const ScrollListSpec& spec);

    /// The parent for the rows.
    stage::Node& list() const { return *list_; }
    /// What is seen of the list before it is scrolled, in its coordinates.
    QRectF window() const { return window_; }

private:
    QRectF window_;
    stage::Node* list_;
};

}  // namespace ui
