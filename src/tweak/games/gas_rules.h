#pragma once

#include <array>
#include <optional>

#include <QString>

#include "base/random.h"
#include "base/time.h"

namespace tweak {

struct Octane {
    int rating;
    int lowestprice;  ///< of a target, in dollars
    int topprice;
    double gascost;           ///< dollars for each second on the stopwatch
    base::Millis difficulty;  ///< the real time between two ticks of the stopwatch
};

inline constexpr std::array kOctanes{
    Octane{87, 3, 10, 1.25, 10ms},
    Octane{89, 10, 30, 1.33, 5ms},
    Octane{91, 20, 40, 1.41, 1ms},
};

/// One go at the pump: a target, and a stopwatch that the amount follows.
class Fill {
public:
    Fill(const Octane& octane, int target) : octane_(octane), target_(target) {}
    /// With one of the octane's targets.
    Fill(const Octane& octane, base::Random& random) : Fill(octane, random.pick(octane.lowestprice, octane.topprice)) {}

    const Octane& octane() const { return octane_; }
    int target() const { return target_; }
    void tick();

    QString targetText() const;
    QString timeText() const;
    QString amountText() const;
    QString resultText() const;
    /// What is left to the target, to the cent; nothing once the fill has gone over.
    std::optional<double> dollarsOff() const;

private:
    double amount() const;

    Octane octane_;
    int target_;
    int ticks_ = 0;
};

}  // namespace tweak
