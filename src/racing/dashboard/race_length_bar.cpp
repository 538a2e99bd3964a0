/*
 * Draws the strip as a short bar and slides one marker along it for each car. The constructor
 * builds both markers in a clipped group whose x = 0 is the start line, and showDistances then
 * only has to scale kilometres to units.
 */
#include "racing/dashboard/race_length_bar.h"

#include "career/tables/paint_areas.h"
#include "racing/physics/racing_car.h"
#include "stage/svg.h"
#include "ui/paint.h"

namespace racing {
namespace {

// The 0.4 km race comes out at 500 units, so a car at 0.1 km stands at x = 125.
constexpr double kUnitsPerKilometre = 1250;
constexpr double kLength = kRaceDistance * kUnitsPerKilometre;
constexpr double kFarLane = 16;
constexpr double kNearLane = 34;

stage::PicturePtr art(const QString& id) {
    return stage::svg("race/length-bar", id);
}

/// A little car whose nose is its origin, with a streak of its colour behind it.
stage::Node& addMarker(stage::Node& lanes, std::string name, double lane, career::Rgb colour) {
    stage::Node& marker = lanes.add(std::move(name)).setY(lane);
    const QColor light = ui::mix(colour.toColor(), ui::kWhite, 0.2);
    const QRectF streak(-200, -1.5, 170, 3);
    marker.addPicture(stage::filled(streak, ui::across(streak, {{0, ui::faded(light, 0)}, {1, light}})));
    marker.addPicture(art("fill"), "fill").setColour(stage::ColourTransform::flat(colour.toColor()));
    marker.addPicture(art("outline"), "outline")
        .setColour(stage::ColourTransform::flat(colour.darker(career::kCareerOutlineShade).toColor()));
    marker.addPicture(art("trim"));
    return marker;
}

}  // namespace

RaceLengthBar::RaceLengthBar(career::Rgb player, std::optional<career::Rgb> opponent) : Node("raceLengthMC") {
    setPicture(art("bar"));
    // Moved left by 250 units, so that the strip is centred on the bar's origin. The clip runs
    // from -38 to 542: a marker at the start has its streak from -200 to -30, and just the last 8
    // units of it show.
    Node& lanes = add("raceLength").setX(-kLength / 2).setClip(QRectF(-38, 0, kLength + 80, 48));
    // The marker is made even when there is no opponent, so showDistances can move it without a
    // test.
    carTrackerOpponent_ = &addMarker(lanes, "carTrackerOpponent", kFarLane, opponent.value_or(career::Rgb{}));
    carTrackerOpponent_->setVisible(opponent.has_value());
    carTracker_ = &addMarker(lanes, "carTracker", kNearLane, player);
}

void RaceLengthBar::showDistances(double player, double opponent) {
    carTracker_->setX(player * kUnitsPerKilometre);
    carTrackerOpponent_->setX(opponent * kUnitsPerKilometre);
}

}  // namespace racing
