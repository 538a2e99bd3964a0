#pragma once

#include "cars/blueprint/designs.h"
#include "cars/blueprint/frame.h"
#include "cars/body/part.h"

namespace cars {

/// What a panel takes of the shell, unless an earlier cut has taken it.
struct Cut {
    PartCategory panel;
    Path cutter;
};

/// A blueprint seen from one side, in the units of that view. Making one only traces the outline; the rest is worked
/// out when it is asked for.
class Body {
public:
    virtual ~Body() = default;

    const Blueprint& car;
    const View view;
    /// The blueprint's own coordinates.
    const Frame frame;
    /// Units a millimetre.
    const double mm;

    bool isSide() const { return view == View::Side; }
    /// Closed, and without the wheel arches.
    const Line& outline() const { return outline_; }
    /// The y of the lowest edge.
    double floor() const { return floor_; }
    Point at(double x, double y) const { return frame.place(x, y); }
    double heightY(double height) const { return at(0, height).y(); }
    QString field(const QString& name) const { return car.fields[view].value(name); }
    Lines shapes(const QString& name, Ends ends = Ends::Closed) const { return frame.trace(field(name), ends); }
    /// An open line; empty if the blueprint has none of that name.
    Line line(const QString& name) const { return shapes(name, Ends::Open).value(0); }
    /// 1 if the outer end of a lamp is its right one, else -1.
    int outward(const Line& lamp) const { return (lamp.boundingRect().center().x() > kCentreX) != isSide() ? 1 : -1; }

    /// The top and the bottom of the strip of tail that trunk designs are fitted to.
    Range tailPanel(double shoulder, double seam) const {
        const double top = std::min(shoulder, seam - 200 * mm);
        return {top, std::min(seam - 30 * mm, top + 260 * mm)};
    }

    struct Glass {
        Path windscreen;
        Path others;
    };
    virtual Glass glass() const = 0;
    /// All the sheet metal: the outline less the glass and the arches.
    virtual Path shell() const = 0;
    /// What no bumper or skirt may cover.
    virtual Path arches() const { return {}; }
    virtual std::vector<Cut> cuts() const = 0;
    /// The form of the bare shell.
    virtual Sculpting form() const = 0;
    /// The frames that a part's designs are written in: one for each place that the part appears in.
    virtual std::vector<Frame> framesOf(PartCategory kind) const = 0;

protected:
    Body(const Blueprint& blueprint, View facing, Frame own)
        : car(blueprint), view(facing), frame(std::move(own)), mm(frame.mm) {}

    Line outline_;
    double floor_ = 0;
};

/// A design's coordinates are mostly percentages.
constexpr double percent(double from, double to, double share) {
    return from + (to - from) * share / 100;
}

}  // namespace cars
