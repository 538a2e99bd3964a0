#pragma once

#include "stage/clock.h"
#include "stage/node.h"

namespace stage {

struct RunningTween;

/// Runs the tweens of one stage. A tween ends on a timer, so its `done` falls in order with everything else.
class Animator {
public:
    explicit Animator(Clock& clock) : clock_(clock) {}

    /// Gives the node a tween, which takes its properties from earlier ones.
    static void add(Node& node, Tween tween);
    static void stop(Node& node);
    /// Stops them at their ends.
    static void skip(Node& node);
    /// Holds the tweens of a node that leaves the stage; they begin anew if it comes back.
    static void suspend(Node& node);

    /// Starts those of the node's tweens that wait.
    void start(Node& node);
    /// Puts every tweened node where it is at `moment`.
    void update(base::Millis moment);
    bool busy() const;

private:
    static void apply(Node& node, const RunningTween& running, double progress);
    static void finish(Node& node, RunningTween& running);
    static void tidy(Node& node);

    Clock& clock_;
    std::vector<Ref<>> moving_;
};

}  // namespace stage
