/*
 * Decides the numbers of the pigeon game: when and how fast birds fly, where they let go and where
 * a dropping lands. launch() counts birds and raises the speed-ups, on which both the crossing
 * time and the next delay depend.
 */
#include "tweak/games/pigeon_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tweak {
namespace {

/// The game speeds up after each of these birds, by a tenth of its first pace.
constexpr std::array kSpeedUpsAfter{5, 10, 15, 20, 25, 30, 35, 40, 80, 120};
constexpr base::Millis kFirstCrossing = 4s;
constexpr base::Millis kFirstDelayUnit = 100ms;
constexpr int kMinHeight = 1;
constexpr int kMaxHeight = 200;

using Places = std::array<double, 10>;
constexpr Places kDropLines{165.5, 185, 263, 339, 451, 508, 548, 637, 716, 799};
constexpr Places kLandingHeights{510, 460, 510, 460, 517, 434, 480, 469, 460, 517};

double oneOf(const Places& places, base::Random& random) {
    return places.at(static_cast<std::size_t>(random.pick(0, static_cast<int>(places.size()) - 1)));
}

base::Millis quickened(base::Millis first, int speedUps) {
    // Three speed-ups turn 4 s into 2.8 s, and ten leave nothing at all.
    return first - first / 10 * speedUps;
}

}  // namespace

QPointF Flight::positionAfter(base::Millis elapsed) const {
    // A flight with no time left fails the comparison, so it is at its end at once and nothing is
    // divided by zero.
    return {elapsed < time ? std::lerp(kFromX, kToX, elapsed / time) : kToX, y};
}

base::Millis PigeonRound::nextDelay(base::Random& random) const {
    return random.pick(10, 40) * quickened(kFirstDelayUnit, speedUps_);
}

Flight PigeonRound::launch(base::Random& random) {
    // The search needs the list in ascending order. It looks at the count before this bird, so the
    // sixth launch is the first quickened one, at 3.6 s.
    if (std::ranges::binary_search(kSpeedUpsAfter, birds_)) ++speedUps_;
    ++birds_;
    const double y = kMinHeight + std::ceil(random.unit() * (kMaxHeight - kMinHeight));
    dropLine_ = oneOf(kDropLines, random);
    return {y, quickened(kFirstCrossing, speedUps_)};
}

void PigeonRound::wipe() {
    ++wiped_;
    --onCar_;
}

double landingHeight(base::Random& random) {
    return oneOf(kLandingHeights, random);
}

QPointF landingSpot(QPointF aim, const std::function<bool(QPointF)>& onCar) {
    constexpr double kStep = 6;
    constexpr double kMiddleX = 480;
    constexpr double kSillY = 540;
    constexpr double kSplatReach = 16;
    if (aim.x() < 0) return aim;

    const auto holdsSplat = [&onCar](QPointF spot) {
        const QPointF across(kSplatReach, 0);
        // A splat fits if the car is found 16 units to the left, to the right and above.
        return onCar(spot - across) && onCar(spot + across) && onCar(spot - across.transposed());
    };
    const double inwards = aim.x() < kMiddleX ? kStep : -kStep;
    // Columns are tried from the aim towards the middle, and each is searched downwards. Comparing
    // with the aim lets the first column be searched even if it already lies within a step of the
    // middle.
    for (QPointF top = aim; std::abs(top.x() - kMiddleX) > kStep || top == aim; top.rx() += inwards) {
        for (QPointF spot = top; spot.y() <= kSillY; spot.ry() += kStep) {
            if (holdsSplat(spot)) return spot;
        }
    }
    return aim;
}

}  // namespace tweak
