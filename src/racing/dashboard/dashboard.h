#pragma once

#include "racing/dashboard/lamp.h"
#include "racing/dashboard/needle.h"
#include "ui/readout.h"

namespace racing {

/// The light of the dial, as the frames of `rpm_glow`.
enum class Glow { Off = 1, Running, Redline };
enum class Heat { Normal, Hot, Warning };

/// The instruments: the tachometer between the speedometer and the lamps. They are dark until the engine starts.
class Dashboard : public stage::Node {
public:
    Dashboard(double maxRPM, bool nitrous, bool imperial);

    /// Wakes the instruments; `fuel` is 0 to 10.
    void switchOn(int fuel);
    void showSpeed(double velocity);
    void showTrip(double distance);
    void showGlow(Glow glow) { rpm_glow_->gotoFrame(static_cast<int>(glow)); }
    void showHeat(Heat heat);
    void flashNitrous();
    Needle& needle() { return *rpm_dial_; }

private:
    void addSpeedometer();
    void addFuelGauge();
    void addLamps(bool nitrous);

    bool imperial_;
    Node* rpm_glow_;
    Needle* rpm_dial_;
    stage::Text* trip_display_;
    ui::Readout* speed_display_ = nullptr;
    stage::Text* dash_fuelpercentage_ = nullptr;
    Lamp* dash_seatbelt_ = nullptr;
    Lamp* dash_temp_ = nullptr;
    Lamp* dash_nos_ = nullptr;
};

}  // namespace racing
