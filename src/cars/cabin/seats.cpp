/*
 * Draws the front seats from two tables: outlines, which several seats share, and designs, which
 * add trim, colours and a harness to an outline. The variant selects a design, and the view
 * decides whether it is drawn from its whole profile or from mirrored right halves. Either way the
 * layers go from back to front: headrest posts, headrest, bolsters, the trimmed middle or a shell,
 * and the harness on top.
 */
#include "cars/cabin/cabin_art.h"
#include "cars/cabin/cabin_parts.h"

namespace cars {
namespace {

/// The outlines of a seat: right halves from ahead, and whole profiles from the side.
struct Frame {
    QStringView back;
    QStringView profile;
    /// Empty where the headrest is part of the back.
    QStringView headrest{};
    // Drawn only if headrest is set too, since the side view tests that field; a frame needs both
    // or neither.
    QStringView headrestProfile{};
    /// Harness slots, or the hole in a headrest.
    QStringView opening{};
};

constexpr QStringView kRoadBack = u"r90 215,125 262,330 250,620,0";
constexpr QStringView kRoadProfile = u"r55 -270,125 -135,115 -60,400 -20,620,0 -200,620,0";
constexpr QStringView kHeadrestProfile = u"r50 -235,-85 -125,-90 -100,80 -235,85";
constexpr QStringView kSlots = u"r16 42,128 122,140 118,178 42,170";

constexpr Frame kRoad{kRoadBack, kRoadProfile, u"r55 118,-88 140,85", kHeadrestProfile};
constexpr Frame kSport{u"r50 150,110 265,175 235,320 275,430 255,620,0",
                       u"r50 -270,115 -140,105 -70,230 -75,330 30,480 10,620,0 -200,620,0",
                       u"r40 90,-100 145,10 112,82", u"r40 -215,-100 -135,-100 -85,55 -240,82"};
constexpr Frame kLadder{kRoadBack, kRoadProfile, u"r36 140,-95 150,85", u"r30 -215,-95 -145,-95 -120,85 -200,85",
                        u"r18 -96,-52 96,-52 104,42 -104,42"};
constexpr Frame kArmchair{u"r110 255,95 280,330 270,620,0", u"r80 -290,100 -110,85 -30,400 0,620,0 -220,620,0",
                          u"r70 180,-80 190,80", u"r70 -270,-80 -105,-90 -85,80 -270,85"};
constexpr Frame kLowBack{u"r150 235,70 265,400 255,620,0", u"r70 -260,70 -140,65 -70,400 10,620,0 -200,620,0"};
constexpr Frame kTombstone{u"r60 100,-108 140,90 250,200 255,620,0",
                           u"r50 -250,-108 -135,-108 -110,120 -60,400 -20,620,0 -200,620,0"};
constexpr Frame kBucket{u"r55 125,-108 150,85,30 280,135 272,290 225,360 265,620,0",
                        u"r45 -235,-108 -130,-108 -115,100 -20,170 -25,290 -70,360 40,620,0 -190,620,0 -235,200",
                        {},
                        {},
                        kSlots};
constexpr Frame kHalo{u"r36 120,-108 205,-75 210,55 150,95,15 278,150 270,300 230,360 265,620,0",
                      u"r36 -240,-108 -120,-108 -45,-50 -40,45 -125,90 -10,175 -20,300 -70,360 40,620,0 -195,620,0",
                      {},
                      {},
                      kSlots};
constexpr Frame kWedge{u"r12 70,-108 165,-20 125,95 275,160 240,340 265,620,0",
                       u"r12 -215,-108 -140,-108 -85,0 -130,105 -35,190 -70,350 20,620,0 -190,620,0 -260,40",
                       {},
                       {},
                       u"r6 -70,95 70,95 42,150 -42,150"};

struct SeatDesign {
    const Frame* frame;
    Trim trim = Trim::Plain;
    /// How much darker the bolsters are than the middle; negative for lighter.
    double bolsters = 0;
    /// The colour of a harness; 0 for none.
    QRgb harness = 0;
    // In the rear view the shell replaces the trimmed middle, in the side view it is a strip along
    // the back edge, and from ahead it makes no difference.
    bool hardShell = false;
};

// The row order is the variant order, counted from 1. The plain tombstone in row 13 has to stay at
// kPatternSeat, so a row inserted above it would move the pattern to another seat and renumber
// those that follow.
constexpr std::array<SeatDesign, kFrontSeats> kSeats{{
    {&kRoad},
    {&kSport, Trim::Ribs, 0.55},
    {&kTombstone, Trim::Flutes},
    {&kBucket, Trim::Plain, 0.15, 0, true},
    {&kArmchair, Trim::Quilt},
    {&kLadder, Trim::Tartan, 0.6},
    {&kBucket, Trim::Perforated, 0.65, 0xe5202a, true},
    {&kLowBack, Trim::Flutes, -0.55},
    {&kHalo, Trim::Plain, 0.3, 0x1fb85a, true},
    {&kWedge, Trim::Stripes, 0.6, 0, true},
    {&kArmchair, Trim::Spots},
    {&kSport, Trim::Chequers, -0.6},
    {&kTombstone},  // left plain for the player's pattern
    {&kWedge, Trim::Quilt, -0.65, 0xffc81e, true},
}};

void addPosts(Sketch& sketch, std::initializer_list<double> places) {
    for (const double x : places) {
        // Each place is the centre of a post 18 wide from y 50 to 150. The headrest and the back
        // are added later and hide its ends, so it shows only in the gap between them.
        const QRectF post(x - 9, 50, 18, 100);
        sketch.add(box(post), linear(post.topLeft(), post.topRight(), {{0, rgb(0xe8edf2)}, {1, rgb(0x3d444d)}}));
    }
}

Layer& addBolsters(Sketch& sketch, const SeatDesign& design, const Path& shape) {
    // The sign picks the colour and the size its opacity: 0.55 lays on black at 0.55, and -0.55
    // white at 0.55.
    return addCushion(sketch, shape)
        .with(shape, design.bolsters > 0 ? black(design.bolsters) : white(-design.bolsters));
}

void addShell(Sketch& sketch, const Path& shape) {
    const QRectF bounds = shape.boundingRect();
    sketch
        .add(shape, linear(bounds.topLeft(), bounds.topRight() + Point(0, 120),
                           {{0, rgb(0x15171b)}, {0.4, rgb(0x555c68)}, {0.5, rgb(0x22252b)}, {1, rgb(0x0e0f12)}}))
        .with(shape, black(0.5), 12);
}

Sketch sketchProfile(const SeatDesign& design) {
    const Frame& frame = *design.frame;
    const Path back = shapeOf(frame.profile);
    Sketch sketch;
    if (!frame.headrest.isEmpty()) {
        addPosts(sketch, {-180});
        addTrim(addCushion(sketch, shapeOf(frame.headrestProfile)), design.trim);
    }
    addBolsters(sketch, design, back);
    // What the back shares with a copy moved 38 backwards and 22 down lacks a strip along the
    // front edge and the top, where the bolsters stay visible.
    addTrim(addCushion(sketch, back & back.translated(-38, 22)), design.trim);
    // Taking away a copy moved 42 forward leaves a strip about that wide along the rear edge.
    if (design.hardShell) addShell(sketch, back - back.translated(42, -4));
    // A harness colour of 0x000000 would count as no harness.
    if (design.harness)
        sketch.add(stroke(openCurve(parseKeys(u"-228,160 -150,140~ -60,190"))), rgb(design.harness), 26);
    return sketch;
}

Sketch sketchEnd(const SeatDesign& design, View view) {
    const Frame& frame = *design.frame;
    const Path back = symmetric(frame.back);
    const QRectF bounds = back.boundingRect();
    Sketch sketch;
    if (!frame.headrest.isEmpty()) {
        addPosts(sketch, {-58, 58});
        addTrim(addCushion(sketch, symmetric(frame.headrest)), design.trim);
    }
    addBolsters(sketch, design, back);
    // Narrows the back about its centre line and lowers its top by 30 while the bottom stays put.
    // For a back from 125 to 620, y 125 becomes 155 and 620 stays 620; at a share of 0.68 a corner
    // at x 250 moves to 170.
    const auto inset = [&](double share) {
        return QTransform(share, 0, 0, 1 - 30 / bounds.height(), 0, 30 * bounds.bottom() / bounds.height()).map(back);
    };
    if (view == View::Rear && design.hardShell) {
        addShell(sketch, inset(0.84));
    } else {
        addTrim(addCushion(sketch, inset(0.68)), design.trim);
    }

    Path openings = shapeOf(frame.opening);
    // An opening wholly right of the centre is one of a pair, like the slots starting at x 42, and
    // gets a mirrored twin. The ladder's starts at -96, spans the middle and is drawn once.
    if (openings.boundingRect().left() > 0) openings.addPath(QTransform::fromScale(-1, 1).map(openings));
    // The dark fill added next covers the inner half of this stroke, leaving a rim 7 wide.
    sketch.add(openings, rgb(0x6c737e), 14);
    sketch.add(openings, rgb(0x08090b));
    if (!design.harness) return sketch;
    for (const double side : {-1, 1}) {
        // The upper end, at y 145 to 150, lies within the slots of the bucket and halo seats, so
        // the strap seems to come out of them.
        const Path strap = area(Line{{side * 50, 145}, {side * 112, 150}, {side * 92, 620}, {side * 30, 620}});
        sketch.add(strap, rgb(design.harness)).wash({{0, black(0.5)}, {0.1, white(0.1)}, {1, black(0.4)}});
    }
    return sketch;
}

}  // namespace

Sketch sketchSeat(int variant, View view) {
    // Variant 0 turns into a huge index here, so at throws for it just as it does for 15.
    const SeatDesign& design = kSeats.at(static_cast<std::size_t>(variant - 1));
    return view == View::Side ? sketchProfile(design) : sketchEnd(design, view);
}

}  // namespace cars
