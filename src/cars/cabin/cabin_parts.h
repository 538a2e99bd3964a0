#pragma once

#include <memory>
#include <string>

#include "cars/view.h"
#include "stage/node.h"

/// The furniture of a cabin. It is drawn in millimetres and scaled by `unitsPerMm`, so the caller only moves it.
namespace cars {

inline constexpr int kFrontSeats = 14;
/// The seat variant whose upholstery shows `custompattern`.
inline constexpr int kPatternSeat = 13;
inline constexpr QRectF kPatternArea{0, 0, 200, 220};

/// A front seat with `fill`, `outline`, `custompattern` and `driver`. Its origin is the centre of the occupant's head;
/// it reaches 110 mm above that, 620 mm below, 280 mm to either side and, in the side view, 290 mm behind.
std::unique_ptr<stage::Node> makeSeat(std::string name, View view, double unitsPerMm);

/// The back seat, a panel. Its origin is at the height of a rear passenger's head: between the two heads in the front
/// and rear views, where the bench is `widthMm` wide. A `widthMm` of 0 leaves a two-seater a padded bulkhead, which in
/// the side view lies behind a front seat with the same origin.
std::unique_ptr<stage::Node> makeBackSeat(std::string name, View view, double unitsPerMm, double widthMm);

/// The rear-view mirror with whatever dangles from it. Its origin is where the stalk meets the top of the windscreen;
/// it hangs 270 mm down.
std::unique_ptr<stage::Node> makeRearViewMirror(std::string name, View view, double unitsPerMm);

/// The steering wheel, about its centre and 370 mm across; for a view's `dash`.
std::unique_ptr<stage::Node> makeSteeringWheel(View view, double unitsPerMm);

}  // namespace cars
