#pragma once

#include <functional>

#include "cars/paint/geometry.h"
#include "cars/paint/workspace.h"

namespace cars {

/// Which way the sheet metal faces at each unit of a view. Parts sculpt it, and the studio is reflected in it.
class Relief {
public:
    struct Cell {
        float right = 0;
        float up = 0;
        float shadow = 0;
    };

    explicit Relief(const QRect& bounds);
    /// A copy of part of `source`, flat where that ends.
    Relief(const Relief& source, const QRect& bounds);

    const QRect& bounds() const { return bounds_; }
    /// Interpolated, and held to the bounds.
    Cell sample(float x, float y) const;

    /// Calls `visit(cell, x, y)` for the cells of a region.
    template <typename Visit>
    void each(const QRectF& region, Visit visit) {
        const QRect inside = region.toAlignedRect() & bounds_;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) visit(cells_[indexOf(x, y)], x, y);
        }
    }

    /// A cell within reach of a line.
    struct Near {
        Point at;
        double distance;
        Point toLine;  ///< of length 1
        bool inside;   ///< of the line, taken as closed
    };
    using NearVisit = std::function<void(Cell&, const Near&)>;
    void alongside(const Line& line, double reach, const NearVisit& visit);

    /// Turns the surface away towards an outline, as metal does at a silhouette.
    void roll(const Line& outline, double reach, double strength);
    /// Slopes the metal around a shape: a raised pad or, with a negative strength, a socket.
    void emboss(const Line& outline, double reach, double strength);

    struct Slope {
        double up;
        double reach;
    };
    /// A character line that fades out at both ends.
    void crease(const Line& line, Slope upper, Slope lower);
    /// The same for a line that runs up the picture; it leans away from `axisX`.
    void spine(const Line& line, double axisX, double reach, double strength);
    void castShadow(const Line& line, double reach, double depth);
    void soften();
    /// For a copy of a relief that is soft already: softens only the work done on the copy.
    void softenChangesTo(const Relief& original);

private:
    void add(const Relief& other, float share);
    void alongsideWithin(const QRect& region, const Line& line, double reach, const NearVisit& visit);
    std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>((y - bounds_.top()) * bounds_.width() + x - bounds_.left());
    }

    QRect bounds_;
    Workspace memory_;
    Cell* cells_;
};

/// Work on a relief, put off until it is painted. It may run on any thread, so it owns what it captures.
using Sculpting = std::function<void(Relief&)>;

inline Relief::Cell Relief::sample(float x, float y) const {
    x = std::clamp<float>(x - bounds_.left(), 0, bounds_.width() - 1.01f);
    y = std::clamp<float>(y - bounds_.top(), 0, bounds_.height() - 1.01f);
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const Cell* upper = cells_ + row * bounds_.width() + column;
    const Cell* lower = upper + bounds_.width();
    const auto blend = [&, u = x - column, v = y - row](float Cell::*field) {
        const float top = upper[0].*field + (upper[1].*field - upper[0].*field) * u;
        const float bottom = lower[0].*field + (lower[1].*field - lower[0].*field) * u;
        return top + (bottom - top) * v;
    };
    return {blend(&Cell::right), blend(&Cell::up), blend(&Cell::shadow)};
}

}  // namespace cars
