#pragma once

#include "career/session.h"

namespace career {

/// The engine's torque at that speed, on the dyno and in a race: a parabola that peaks at the shift point.
double torqueAt(const CarSpec& spec, double rpm);

/// The shift point that the player typed, if the engine can have it; otherwise they are told why not.
std::optional<double> acceptShiftPoint(const Session& session, const CarSpec& spec, const QString& typed);

/// One run on the dyno, from idle to the rev limit, a frame at a time. Figures are in hp and lb-ft.
class DynoSweep {
public:
    DynoSweep(const CarSpec& spec, double shiftPoint);

    /// Gives false on the step that reaches the rev limit.
    bool step();

    double rpm() const { return rpm_; }
    double torque() const { return torque_; }
    double power() const { return power_; }
    double maxHP() const { return std::max(earlierPeak_, power_); }
    /// The peak before the latest step, which is the one that the results show.
    double earlierPeak() const { return earlierPeak_; }
    /// The car's mechanics, with the shift point of this run.
    const CarSpec& spec() const { return spec_; }

private:
    CarSpec spec_;
    double rpm_;
    double torque_ = 0;
    double power_ = 0;
    double earlierPeak_ = 0;
};

/// In top gear at the rev limit, as in "176MPH" or "283KMH".
QString topSpeedText(const Profile& profile, const CarSpec& spec);

/// Stores the typed shift point, and the peak of `sweep` if there has been one. It does not save.
void saveDynoTune(const Session& session, CarSpec& spec, const QString& typed, const std::optional<DynoSweep>& sweep);

}  // namespace career
