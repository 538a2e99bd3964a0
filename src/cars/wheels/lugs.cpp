#include "cars/wheels/wheel_art.h"

namespace cars {
namespace {

constexpr Point kStud{0, 18};

struct LugDesign {
    /// The outline of one nut about its stud; empty for a round one.
    QStringView keys;
    double radius = 4;
    int count = 5;
    /// The radius of an open end.
    double bore = 0;
};

constexpr std::array<LugDesign, kLugVariants> kLugs{{
    {u"r0.5 -3.4,0 -1.7,-3 1.7,-3 3.4,0 1.7,3 -1.7,3", 3.4},  // hexagon
    {u"", 5},                                                 // acorn
    {u"", 5.6, 5, 2.6},                                       // open tuner
    {u"r3 -5,-2 0,-6 5,-2 0,21,0", 4},                        // spike
    {u"", 3, 10},                                             // ten studs
    {u"r0 0,-7 2,-2 7,0 2,2 0,8 -2,2 -7,0 -2,-2", 3.6},       // star
}};

}  // namespace

// Lit from straight ahead, so that they can turn with the wheel.
Sketch sketchLugs(int variant) {
    const LugDesign& design = kLugs.at(static_cast<std::size_t>(variant - 1));
    const Path nut = design.keys.isEmpty() ? disc({}, design.radius) : area(closedCurve(parseKeys(design.keys)));
    const auto each = [&](const Path& shape) { return around(shape.translated(kStud), design.count); };

    Sketch sketch;
    sketch.add(each(disc({}, design.radius + 1.5)), black(0.8));
    sketch.add(each(nut), black(0.6), 2);
    Layer& nuts = sketch.add(Layer::Finish::Painted, each(nut));
    nuts.with(each(nut), black(0.25), 1.4).with(each(disc({}, design.radius * 0.35)), white(0.7));
    if (design.bore > 0) nuts.with(each(disc({}, design.bore)), black(0.9));
    return sketch;
}

}  // namespace cars
