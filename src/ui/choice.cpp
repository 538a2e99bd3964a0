/*
 * Keeps the options of a group in the order they were added and shows the chosen one by its frame.
 */
#include "ui/choice.h"

namespace ui {

void Choice::choose(int index) {
    chosen_ = index;
    for (int other = 0; other < count(); ++other) option(other).gotoFrame(other == index ? 2 : 1);
}

void Choice::pick(int index) {
    const auto* pressed = dynamic_cast<const Button*>(&option(index));
    if (!pressed || !pressed->locked()) choose(index);
}

void Choice::enrol(stage::Node& option) {
    // `count()` is read before the option is stored, so it equals the option's own index.
    option.onPress([this, index = count()] {
        pick(index);
        picked(index);
    });
    options_.push_back(&option);
}

}  // namespace ui
