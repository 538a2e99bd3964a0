/*
 * Ties a screen to the career of the current visit: the constructor fetches the shared
 * `CareerMode`, takes session and career from it and sets the garage scene, before a derived
 * screen adds its own parts.
 */
#include "shell/career_screen.h"

#include "shell/hub/garage.h"

namespace shell {

CareerScreen::CareerScreen(GameRoot& root, Scenery scenery)
    : Screen(root), mode_(root.visit<CareerMode>()), session_(mode_.session()), career_(session_.career()) {
    mode_.bgImage().setScene(scenery);
}

cars::Car CareerScreen::showDrivenCar(cars::CarDisplayTarget target, stage::Node& holder) const {
    return cars::loadGeneratedCar(career_, career_.user_inCar, target, holder);
}

SectionMark& CareerScreen::addHeading(const QString& title, const Mark& mark) {
    auto& heading = add<SectionMark>(root_, mark.indicator);
    heading.mark(mark.frame, title);
    return heading;
}

}  // namespace shell
