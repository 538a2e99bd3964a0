/*
 * Moves nodes over time. A tween is added without a start; start notes the clock and the node's
 * present values, update applies the progress at a given moment, and a timer on the clock calls
 * finish. The tweens live in the node's behaviour, while the animator keeps references to the
 * nodes in motion. To end a tween it is marked as stopped, and tidy then cuts its timer and
 * removes it.
 */
#include "stage/animator.h"

#include "stage/behaviour.h"

namespace stage {
namespace {

struct Property {
    std::optional<double> Tween::*target;
    double (Node::*get)() const;
    void (*set)(Node&, double);
};

// Pairs each target with its getter and setter. RunningTween::from is filled and read by index
// into this table.
constexpr std::array<Property, 6> kProperties{{
    {&Tween::x, &Node::x, [](Node& node, double value) { node.setX(value); }},
    {&Tween::y, &Node::y, [](Node& node, double value) { node.setY(value); }},
    {&Tween::scaleX, &Node::scaleX, [](Node& node, double value) { node.setScale(value, node.scaleY()); }},
    {&Tween::scaleY, &Node::scaleY, [](Node& node, double value) { node.setScale(node.scaleX(), value); }},
    {&Tween::rotation, &Node::rotation, [](Node& node, double value) { node.setRotation(value); }},
    {&Tween::alpha, &Node::alpha, [](Node& node, double value) { node.setAlpha(value); }},
}};

bool movesAnything(const Tween& tween) {
    return std::ranges::any_of(kProperties,
                               [&](const Property& property) { return (tween.*property.target).has_value(); });
}

bool scales(const RunningTween& running) {
    return running.tween.scaleX || running.tween.scaleY;
}

void takeOver(RunningTween& earlier, const Tween& later) {
    // A tween that has only callbacks competes for no property. Without this line the last one
    // would mark it as stopped.
    if (!movesAnything(earlier.tween)) return;
    for (const Property& property : kProperties) {
        if (later.*property.target) (earlier.tween.*property.target).reset();
    }
    // The earlier tween goes on with whatever the later one leaves alone. If it moves x and alpha
    // and the later sets x, it keeps fading; if the later sets both, it ends and its done is not
    // called.
    earlier.stopped = !movesAnything(earlier.tween);
}

}  // namespace

void Animator::add(Node& node, Tween tween) {
    auto& tweens = node.behaviour().tweens;
    for (const auto& earlier : tweens) takeOver(*earlier, tween);
    tidy(node);

    auto running = std::make_shared<RunningTween>();
    running->tween = std::move(tween);
    tweens.push_back(std::move(running));
}

void Animator::stop(Node& node) {
    if (!node.tweening()) return;
    for (const auto& running : node.behaviour().tweens) running->stopped = true;
    node.setZooming(false);
    tidy(node);
}

void Animator::skip(Node& node) {
    // Jumps to the end values over a copy of the list, since a step callback may change the
    // original. The done callbacks are not called.
    for (const auto& running : std::vector(node.behaviour().tweens)) apply(node, *running, 1);
    stop(node);
}

void Animator::suspend(Node& node) {
    for (const auto& running : node.behaviour().tweens) {
        // Without a start the tween begins again at the next start, from the values reached so far
        // and with its full time. One from 0 to 100 suspended at 40 then runs from 40 to 100.
        running->start.reset();
        running->end.disconnect();
    }
}

void Animator::start(Node& node) {
    for (const auto& running : node.behaviour().tweens) {
        // Leaves tweens under way untouched, so start can be called again after another add.
        if (running->start) continue;
        const Tween& tween = running->tween;
        running->start = clock_.now();
        // The timer refers to the tween without owning it, which is why tidy disconnects it before
        // erasing the tween.
        running->end = clock_.after(tween.time, [&node, &ending = *running] { finish(node, ending); });
        for (std::size_t i = 0; i < kProperties.size(); ++i) running->from[i] = (node.*kProperties[i].get)();
        if (scales(*running)) {
            const auto larger = [](double from, std::optional<double> to) {
                return std::max(std::abs(from), std::abs(to.value_or(0)));
            };
            // Holds the larger magnitude of each axis over the whole tween: from 0.5 to 1.2 it is
            // 1.2. An axis without a target counts as 0 there and so keeps its present scale.
            node.heldScale_ = QSizeF(larger(node.scaleX(), tween.scaleX), larger(node.scaleY(), tween.scaleY));
        }
    }
    if (std::ranges::none_of(moving_, [&](const Ref<>& known) { return known.get() == &node; }))
        moving_.emplace_back(&node);
}

void Animator::update(base::Millis moment) {
    std::erase_if(moving_, [](const Ref<>& node) { return !node || !node->stage() || !node->tweening(); });
    // Copies, since a `step` may start and stop tweens.
    for (const Ref<>& node : std::vector(moving_)) {
        if (!node) continue;
        for (const auto& running : std::vector(node->behaviour().tweens)) {
            // An earlier step in this loop may have destroyed the node or stopped this tween, so
            // both are checked again each time.
            if (!node || running->stopped || !running->start) continue;
            const base::Millis elapsed = moment - *running->start;
            const base::Millis time = running->tween.time;
            // A tween of zero length never reaches the division and goes straight to 1.
            apply(*node, *running, elapsed < time ? elapsed / time : 1.0);
        }
    }
}

bool Animator::busy() const {
    return std::ranges::any_of(moving_, [](const Ref<>& node) { return node && node->stage() && node->tweening(); });
}

void Animator::apply(Node& node, const RunningTween& running, double progress) {
    // Full progress bypasses the curve, so that the targets are met exactly. Before that, a curve
    // may pass 1, and lerp then overshoots the target.
    const double eased = progress < 1 ? QEasingCurve(running.tween.ease).valueForProgress(progress) : 1.0;
    for (std::size_t i = 0; i < kProperties.size(); ++i) {
        if (const auto& target = running.tween.*kProperties[i].target) {
            kProperties[i].set(node, std::lerp(running.from[i], *target, eased));
        }
    }
    if (running.tween.step) running.tween.step(eased);
}

void Animator::finish(Node& node, RunningTween& running) {
    // The copied list shares ownership of the tween, which would otherwise be freed by tidy or by
    // a callback while it is still in use here.
    const auto keepAlive = node.behaviour().tweens;
    apply(node, running, 1);
    // The step callback in apply may have stopped this tween, in which case done must not follow.
    if (running.stopped) return;
    running.stopped = true;
    tidy(node);
    // Called last, when the tween is already off the list, so the callback can add new tweens to
    // the node.
    if (running.tween.done) running.tween.done();
}

void Animator::tidy(Node& node) {
    auto& tweens = node.behaviour().tweens;
    const auto zooms = [](const auto& running) { return scales(*running); };
    // Noted before the erasure, so zooming is switched off only when the last scaling tween has
    // just gone.
    const bool zoomed = std::ranges::any_of(tweens, zooms);
    for (const auto& running : tweens) {
        if (running->stopped) running->end.disconnect();
    }
    std::erase_if(tweens, [](const auto& running) { return running->stopped; });
    if (zoomed && std::ranges::none_of(tweens, zooms)) node.setZooming(false);
}

}  // namespace stage
