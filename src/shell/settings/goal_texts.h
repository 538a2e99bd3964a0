/*
 * Holds the words and the icon for each goal, apart from the rules that award it. The goals list
 * joins the two tables by position: entry 0 here describes entry 0 of `career::kGoals`, and so on.
 * A goal that is added, removed or moved there needs the same change here.
 */
#pragma once

#include "career/rules/goals.h"

namespace shell {

/// How the goals list presents a goal.
struct GoalText {
    // Names the drawing in the row's emblem; goals of one kind share it, as the three homes do.
    const char* icon;
    // Set as a heading in a box 320 wide and 32 high, so it should stay short.
    const char* title;
    // Wraps within a box 320 wide and 42 high. It is only text: a number named here, such as the 5
    // cars, is not read by any rule.
    const char* task;
};

/// In the order of `career::kGoals`.
inline constexpr auto kGoalTexts = std::to_array<GoalText>({
    {"flag", "Off the line", "Win your first race."},
    {"key", "Keys in hand", "Purchase your first car."},
    {"spray", "Fresh coat", "Paint a whole car in the paint shop."},
    {"cash", "Parting ways", "Sell a car."},
    {"home", "Moving up", "Purchase the apartment."},
    {"home", "Room to grow", "Purchase the starter home."},
    {"home", "Top of the hill", "Purchase the luxury home."},
    {"garage", "Collector", "Own 5 cars."},
    {"garage", "Full house", "Own 10 cars."},
    {"flag", "On a roll", "Win 10 races."},
    {"flag", "Local legend", "Win 50 races."},
    {"job", "Clocking in", "Complete a job at the Auto Shop."},
    {"job", "Grease for life", "Complete 100 jobs."},
    {"dealership", "Muscle memory", "Purchase an American car."},
    {"dealership", "Rising sun", "Purchase a Japanese car."},
    {"dealership", "Heart and Seoul", "Purchase a Korean car."},
    {"dealership", "Tea and tarmac", "Purchase a British car."},
    {"dealership", "Grand tour", "Purchase a French car."},
    {"dealership", "Autobahn ready", "Purchase a German car."},
    {"nitrous", "Bottled lightning", "Install a nitrous oxide kit."},
    {"turbo", "Under pressure", "Install a forced induction kit."},
    {"team", "Green no more", "Beat Team Green's leader. Unlocks a background."},
    {"team", "Beast tamer", "Beat Team Beast's leader. Unlocks a background."},
    {"team", "Hostile takeover", "Beat Team Brontel's leader. Unlocks a background."},
    {"team", "Exorcist", "Beat Team Demon's leader. Unlocks a background."},
    {"team", "All in", "Beat Team Ante's leader. Unlocks a background."},
    {"team", "Nobody left", "Beat Team Boost's leader. Unlocks a background."},
    {"cash", "Millionaire", "Have $1,000,000."},
    {"star", "Getting known", "Reach level 5."},
    {"star", "Household name", "Reach level 10."},
    {"camera", "Say cheese", "Save a show-off screenshot."},
    {"spot", "Top of the class", "Reach 10 wins at the school. Unlocks its background."},
    {"spot", "Night shift", "Reach 10 wins at the warehouse. Unlocks its background."},
    {"spot", "Sky high", "Reach 10 wins on the rooftop. Unlocks its background."},
    {"spot", "Dust devil", "Reach 10 wins in the desert. Unlocks its background."},
    {"spot", "Crowd pleaser", "Reach 10 wins at the car meet. Unlocks its background."},
});
// Catches a missing or surplus entry at compile time, but not a wrong order: two swapped entries
// still compile and show each other's words.
static_assert(kGoalTexts.size() == career::kGoals.size());

}  // namespace shell
