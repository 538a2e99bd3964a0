#pragma once

#include "racing/entrant.h"
#include "racing/physics/racing_car.h"
#include "racing/race/engine_heat.h"
#include "racing/race/engine_sounds.h"
#include "racing/view/race_vars.h"

namespace racing {

/// The player's car from the driver's seat: what the starter, the pedal, the lever and the nitrous do to the car, its
/// instruments and its sound.
class Cockpit {
public:
    Cockpit(shell::GameRoot& root, const Entrant& entrant, Dashboard& dashboard, RaceVars& vars);

    // --- The driver

    /// The starter must turn for 800 ms without a break.
    void holdStarter();
    void releaseStarter();
    void pressGas();
    void releaseGas();
    /// Works at any time, even with the engine off.
    void shiftBy(int gears);
    void sprayNitrous();

    // --- The race

    void go();
    /// One frame of the car's motion.
    void userLoop();
    /// One frame of the watch on the redline.
    void revLoop();
    /// The race is over: the engine falls silent and can no longer blow.
    void finish();

    const RacingCar& car() const { return car_; }
    bool raceStarted() const { return raceStarted_; }
    bool cranking() const { return enginestartTimer_.connected(); }
    /// From the moment that the engine catches; the pedal answers 2 s later.
    bool ignition() const { return vars_.engineStarted; }
    int sprays() const { return nitrous_sprays_; }

    base::Signal<> ignited;
    /// The pedal was pressed during the race.
    base::Signal<> throttled;
    base::Signal<> blown;

private:
    void startEngine();
    void beginNeutralRev();
    void endNeutralRev();
    void watchRedline();
    void blownHandler();

    stage::Clock& clock_;
    Dashboard& dashboard_;
    RaceVars& vars_;
    RacingCar car_;
    EngineSounds sounds_;
    EngineHeat heat_;
    bool turbo_;
    int nitrous_sprays_;
    int spraying_ = 0;
    bool engineStarted_ = false;
    bool raceStarted_ = false;
    bool pedalDown_ = false;  ///< the driver's foot, whether or not the engine runs
    bool gas_ = false;
    bool inNeutral_ = false;  ///< the pedal revs the engine in neutral, and the needle follows the rev
    bool redLining_ = false;
    bool redLiningSound_ = false;
    base::Millis revvedAt_{0};
    base::Connection enginestartTimer_;
    base::Connections nitrousTicks_;
};

}  // namespace racing
