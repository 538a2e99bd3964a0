#include "cars/paint/geometry.h"

namespace cars {
namespace {

constexpr int kSpanSteps = 14;
constexpr int kCornerSteps = 10;

/// Joins keys by straight or flowing spans and rounds the corners between them.
class Spline {
public:
    Spline(const Keys& keys, bool closed) : keys_(keys), count_(static_cast<int>(keys.size())), closed_(closed) {}

    Line flattened() const {
        if (count_ < 2) return {};
        Lines spans;
        for (int i = 0; i < (closed_ ? count_ : count_ - 1); ++i) spans << span(i);
        Line line;
        for (int i = 0; i < spans.size(); ++i) {
            line << spans[i];
            if (isEnd(i + 1)) break;
            if (key(i + 1).radius <= 0) {
                line.removeLast();
            } else {
                line << corner(spans[i].last(), at(i + 1), spans[(i + 1) % spans.size()].first());
            }
        }
        return line;
    }

private:
    const Key& key(int i) const { return keys_[static_cast<std::size_t>((i + count_) % count_)]; }
    Point at(int i) const { return {key(i).x, key(i).y}; }
    bool isEnd(int i) const { return !closed_ && (i <= 0 || i >= count_ - 1); }
    bool flows(int i) const { return key(i).radius < 0 && !isEnd(i); }

    Point tangent(int i) const {
        const Point in = at(i) - at(i - 1);
        const Point out = at(i + 1) - at(i);
        return unit(unit(in) * std::sqrt(length(out)) + unit(out) * std::sqrt(length(in)));
    }

    /// The direction of a span at its key `here`. At a corner it mirrors the far end's, which makes the span an arc.
    Point direction(int here, int there, Point chord) const {
        if (flows(here)) return tangent(here);
        if (!flows(there)) return chord;
        const Point far = tangent(there);
        return 2 * Point::dotProduct(far, chord) * chord - far;
    }

    /// From key `i` to the next, less what their roundings take.
    Line span(int i) const {
        const Point from = at(i);
        const Point to = at(i + 1);
        const Point chord = unit(to - from);
        const double size = std::max(length(to - from), 1e-6);
        const Point leave = from + size / 3 * direction(i, i + 1, chord);
        const Point arrive = to - size / 3 * direction(i + 1, i, chord);
        const auto trim = [&](int k) { return isEnd(k) ? 0 : std::clamp(key(k).radius / size, 0.0, 0.49); };
        const int steps = flows(i) || flows(i + 1) ? kSpanSteps : 1;
        Line line;
        for (int step = 0; step <= steps; ++step) {
            const double t = mix(trim(i), 1 - trim(i + 1), static_cast<double>(step) / steps);
            const double u = 1 - t;
            line << u * u * u * from + 3 * u * u * t * leave + 3 * u * t * t * arrive + t * t * t * to;
        }
        return line;
    }

    static Line corner(Point from, Point tip, Point to) {
        Line line;
        for (int step = 1; step < kCornerSteps; ++step) {
            const double t = static_cast<double>(step) / kCornerSteps;
            line << (1 - t) * (1 - t) * from + 2 * t * (1 - t) * tip + t * t * to;
        }
        return line;
    }

    const Keys& keys_;
    int count_;
    bool closed_;
};

}  // namespace

Keys parseKeys(QStringView text, double radius) {
    Keys keys;
    for (QStringView word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (word.front() == u'r') radius = word.mid(1).toDouble();
        const bool flows = word.endsWith(u'~');
        const QList<QStringView> numbers = word.chopped(flows ? 1 : 0).split(u',');
        if (numbers.size() < 2) continue;
        const double own = numbers.size() > 2 ? numbers[2].toDouble() : radius;
        keys.push_back({numbers[0].toDouble(), numbers[1].toDouble(), flows ? kFlow : own});
    }
    return keys;
}

Line closedCurve(const Keys& keys) {
    return Spline(keys, true).flattened();
}

Line openCurve(const Keys& keys) {
    return Spline(keys, false).flattened();
}

}  // namespace cars
