#include "racing/dashboard/needle.h"

#include "racing/dashboard/dashboard_art.h"

namespace racing {

Needle::Needle() : Node("rpm_dial") {
    moveTo(kDialCentre);
    Node& blade = add("blade").setRotation(dialAngle(0));
    trail_ = &blade.addPicture(dashboardArt("trail")).moveTo(-kDialCentre);
    blade.addPicture(dashboardArt("needle")).moveTo(-kDialCentre);
    fadeTrail();
}

void Needle::show(double rpm) {
    // A wild shift down can ask for any speed at all; the needle has a stop.
    constexpr double kStop = kTopOfDial + 300;
    stopTweens();
    setRotation(std::min(rpm, kStop) / kRPMPerDegree);
    fadeTrail();
}

void Needle::turnTo(double degrees, base::Millis time, std::function<void()> done) {
    tween({.rotation = degrees,
           .time = time,
           .ease = QEasingCurve::OutQuad,
           .step = [this](double) { fadeTrail(); },
           .done = std::move(done)});
}

/// The light behind the needle grows with the revs, and never spills below the nought.
void Needle::fadeTrail() {
    constexpr double kTrailLength = 45;
    trail_->setAlpha(std::clamp((rotation() - kTrailLength) / (kFullSweep - kTrailLength), 0.0, 1.0));
}

}  // namespace racing
