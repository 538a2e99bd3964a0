#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace sound {

/// Falls from 1, to about a third in every `seconds`.
inline double decay(double time, double seconds) {
    return std::exp(-time / seconds);
}

/// Rises from 0 to 1 in `seconds` and stays there.
inline double rise(double time, double seconds) {
    return std::clamp(time / seconds, 0.0, 1.0);
}

/// A value over time: straight lines between points, level before the first and after the last.
class Envelope {
public:
    struct Point {
        double time, value;
    };

    Envelope(std::initializer_list<Point> points) : points_(points) {}

    double operator()(double time) const {
        const auto next = std::ranges::upper_bound(points_, time, {}, &Point::time);
        if (next == points_.begin()) return next->value;
        const Point& last = *(next - 1);
        if (next == points_.end()) return last.value;
        return std::lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
    }

    double seconds() const { return points_.back().time; }

private:
    std::vector<Point> points_;
};

}  // namespace sound
