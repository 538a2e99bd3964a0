/*
 * Provides what the benchmarks share: the registry in which they enrol, wall-clock timing,
 * percentiles, memory figures and a scripted game whose steps or frames can be timed. The timed
 * game calls include the painting, so a figure covers the work up to the finished picture.
 */
#include "bench.h"

#include <cstdio>
#include <fstream>

namespace bench {
namespace {

double statusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The field must include its colon. "VmRSS: 20480 kB" gives 20, since the number is read
        // up to the unit and divided by 1024. If no line matches, the result is NAN.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return NAN;
}

}  // namespace

std::map<QString, std::function<void()>>& Benchmark::all() {
    // Local to the function so that it exists on first use: benchmarks in other files enrol during
    // static initialisation, whose order between files is not fixed.
    static std::map<QString, std::function<void()>> benchmarks;
    return benchmarks;
}

void report(const char* name, double value) {
    std::printf("%s %g\n", name, std::round(value * 10) / 10);
    // Sends the line out at once, even into a pipe, so that it is not lost if a later benchmark
    // crashes.
    std::fflush(stdout);
}

double timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return base::Millis(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Takes the nearest rank, without interpolation: of 9 samples, a share of 0.5 gives rank 5 and
    // 0.99 gives rank 9, the largest. An empty list gives rank 0, and `at` then throws.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples.at(rank - 1);
}

double residentMb() {
    return statusMb("VmRSS:");
}

double peakResidentMb() {
    return statusMb("VmHWM:");
}

Play::Play() {
    rig().setWindow({1920, 1280});
}

double Play::timeSteps(const QString& steps) {
    paint();
    return timeOf([&] {
        play(steps);
        paint();
    });
}

double Play::timeFrame(base::Millis span) {
    return timeOf([&] {
        rig().wait(span);
        paint();
    });
}

std::vector<double> Play::timeFrames(base::Millis span) {
    // Rounded up, so a part of a frame counts as a whole one: 40 ms is 2.4 frames and gives 3
    // samples.
    std::vector<double> times(static_cast<std::size_t>(std::ceil(span / kDisplayFrame)));
    std::ranges::generate(times, [this] { return timeFrame(); });
    return times;
}

}  // namespace bench
