#pragma once

#include "cars/body/coachwork.h"
#include "cars/body/side_body.h"

/// What lies beneath and behind the panels, and the light that the car gives.
namespace cars {

Sketch groundShadow(const Body& body);
/// To be coloured as a whole.
Sketch underglow(const Body& body);
/// The dark behind the seams, the underside, and the cabin as seen through its glass.
Part interior(const Coachwork& coach);
/// The top of the dashboard, which in the front view lies before the seats.
Sketch scuttle(const Coachwork& coach);
Sketch archLining(const SideBody& body, Axle axle);
/// The light of the headlamps on the picture's left (-1) or right (1), which hang `drop` lower than on a stock car.
Sketch headlightBeam(const Body& body, int flank, double drop);

}  // namespace cars
