#pragma once

#include "ui/choice.h"

namespace ui {

struct CarouselSpec {
    std::vector<Entry> entries;
    double y = 450;  ///< of the row's middle; the default stands on a panel that starts at y = 498
    QSizeF tile{92, 66};
    int chosen = 0;
};

/// A row of tiles across the stage that slides to bring the pressed one to the middle. A tile's x is its centre on
/// the stage.
class Carousel : public Choice {
public:
    Carousel(std::string name, const CarouselSpec& spec);

    void choose(int index) override;
    /// Slides the row, from wherever it is, until that tile is in the middle.
    void slideTo(int index);

protected:
    void pick(int index) override;

private:
    stage::Node* pointer_;
};

}  // namespace ui
