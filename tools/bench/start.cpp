/*
 * Times a cold start by launching this same executable again and waiting for its first output. An
 * environment variable tells the child to paint the title and report, instead of measuring. The
 * parent reports the median of three starts, then counts the repaints of an untouched screen over
 * five seconds.
 */
#include <QCoreApplication>
#include <QProcess>

#include "bench.h"
#include "harness/failure.h"

namespace bench {
namespace {

/// Set for the process whose start is being timed.
constexpr const char* kTimedStart = "QUELVANE_TIMED_START";

void paintTitle() {
    Play game;
    game.play("start");
    game.paint();
    report("painted", 1);
}

double timeToTitle() {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kTimedStart, "1");
    child.setProcessEnvironment(environment);
    const double time = timeOf([&child] {
        child.start(QCoreApplication::applicationFilePath(), {"start"});
        if (!child.waitForReadyRead()) throw harness::Failure("a painted title", child.errorString());
    });
    // The child's shutdown comes after the measured span and does not count.
    child.waitForFinished();
    return time;
}

double idleRepaints() {
    Play game;
    game.play("start\ntap go\nwait 3000");
    game.paint();
    const std::int64_t before = game.rig().stage().repaints();
    game.timeFrames(5s);
    return static_cast<double>(game.rig().stage().repaints() - before);
}

const Benchmark kStart("start", [] {
    // This test has to come first: without it each child would launch children of its own, without
    // end.
    if (qEnvironmentVariableIsSet(kTimedStart)) return paintTitle();
    report("first_frame_ms", median({timeToTitle(), timeToTitle(), timeToTitle()}));
    report("idle_repaints", idleRepaints());
});

}  // namespace
}  // namespace bench
