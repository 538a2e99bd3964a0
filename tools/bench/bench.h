#pragma once

#include "harness/script.h"

/// Measures the real game, headless. Each feature's figures are a file of their own, with one `Benchmark` in it.
namespace bench {

/// Enrols `run` under a name that the command line can pick.
struct Benchmark {
    Benchmark(const QString& name, std::function<void()> run) { all()[name] = std::move(run); }
    static std::map<QString, std::function<void()>>& all();
};

/// Prints one `name value` line.
void report(const char* name, double value);

/// The real milliseconds that `work` takes.
double timeOf(const std::function<void()>& work);
double percentile(std::vector<double> samples, double share);
inline double p99(std::vector<double> samples) {
    return percentile(std::move(samples), 0.99);
}
inline double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

/// The memory that the process holds now, and the most it has held.
double residentMb();
double peakResidentMb();

/// A game, not yet started, in a window of 1920 x 1280.
class Play : public harness::Script {
public:
    static constexpr base::Millis kDisplayFrame{1000.0 / 60};

    Play();

    void paint() { rig().stage().paint(); }
    /// Paints what is pending, then times `steps` up to their painted result.
    double timeSteps(const QString& steps);
    /// Times one frame: `span` passes and is painted.
    double timeFrame(base::Millis span = kDisplayFrame);
    /// Times each display frame of `span`.
    std::vector<double> timeFrames(base::Millis span);
};

}  // namespace bench
