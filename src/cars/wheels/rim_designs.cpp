/*
 * Holds the rim designs and custom rim colours as tables, and looks them up by number. Small
 * helpers turn a few proportions into spokes, which the tables use as spokes, windows or ribs
 * alike; nothing is drawn here. Each of the two design tables is built once, on the first lookup,
 * and handed out by constant reference afterwards. Positions are given as a radius, where 1 is the
 * lip, and an angle in degrees. The lookups differ in how they count and in what they do with a
 * number out of range, so callers can't swap one for another.
 */
#include "cars/wheels/rim_designs.h"

#include <algorithm>
#include <array>

#include "cars/wheels/wheel_parts.h"

namespace cars {
namespace {

// Where plain and forked spokes start. It is less than every hub size set in the tables, so their
// inner ends lie within those hubs.
constexpr double kRoot = 0.12;

// Both ends share one angle, so the spoke runs radially and `angle` only turns the whole set. The
// trident uses 60 to put three single spokes midway between pairs that are 120 degrees apart.
Spoke straight(int count, double rootWidth, double tipWidth, double angle = 0) {
    return {count, {kRoot, angle, rootWidth}, {1, angle, tipWidth}};
}

/// Pairs that leave the hub `rootAngle` and reach the lip `tipAngle` off their centre line.
Spoke twin(int count, double rootAngle, double tipAngle, double width, double bow = 0) {
    // Both angles are mirrored to make the pair, so 24 and 8 give feet 48 degrees apart and tips
    // 16 apart. Angles of opposite sign, such as -30 and 29, make the two cross each other on the
    // way out. A tip angle of half the spacing makes neighbours meet: six pairs at 30 do so in the
    // crown.
    return {count, {0.16, rootAngle, width * 1.25}, {1, tipAngle, width * 0.85}, true, bow};
}

// The tip lies `sweep` degrees round from the root, and a negative sweep leans the other way.
// These are single spokes, not pairs, so the whole wheel seems to turn in one direction.
Spoke swept(int count, double sweep, double rootWidth, double tipWidth, double bow) {
    return {count, {0.15, 0, rootWidth}, {1, sweep, tipWidth}, false, bow};
}

/// Pairs that lean so far apart that they cross their neighbours.
Spoke laced(int count, double lean, double width, double from = 0.25) {
    // Both of a pair start at the same angle. They cross a neighbour only if `lean` is more than
    // 180 / count: ten pairs are 36 degrees apart, so leaning 27 takes each past the meeting point
    // at 18. More lean adds crossings; fifteen pairs at 30 degrees cross at 12 and again at 24.
    return {count, {from, 0, width * 1.2}, {1, lean, width}, true};
}

// A single stem runs to the radius `fork`, where a mirrored pair takes over at the same angle. The
// prongs start slightly narrower than the stem ends, at 1.1 against 1.2 times the width. A spread
// of 90 / count spaces the tips evenly: ten forks at 9 degrees give twenty tips 18 degrees apart.
Spokes forked(int count, double fork, double spread, double width) {
    return {{count, {kRoot, 0, width * 1.6}, {fork, 0, width * 1.2}},
            {count, {fork, 0, width * 1.1}, {1, spread, width * 0.8}, true}};
}

// Both ends are the same point, so the shape has no length and its size comes from the width
// alone. An angle of half the spacing turns the ring by half a step, as 36 does for five holes.
Spoke hole(int count, double radius, double size, double angle = 0) {
    return {count, {radius, angle, size}, {radius, angle, size}};
}

// Unlike a straight spoke it can start and stop anywhere along the radius, which suits windows and
// ribs. The hub cap turns its eight ribs by 22.5 degrees, halfway between slots that are 45 apart.
Spoke teardrop(int count, double from, double to, double innerWidth, double outerWidth, double angle = 0) {
    return {count, {from, angle, innerWidth}, {to, angle, outerWidth}};
}

/// A slot that follows the lip.
Spoke slot(int count, double radius, double span, double width) {
    // A straight line between the ends would cut inside the circle, so the bow makes up the
    // difference. An arc rises above its chord by about radius * span² / 6566, with the span in
    // degrees. For radius .76 and span 10 the formula gives .0117, where the exact rise is .0115.
    return {count, {radius, -span, width}, {radius, span, width}, false, radius * span * span / 6500};
}

// Lets a table entry extend a list in place. The list is taken by value, so the caller's own is
// left as it was.
Spokes operator+(Spokes spokes, const Spoke& more) {
    spokes.push_back(more);
    return spokes;
}

// An entry's place is the design number, counted from 0, so new designs must not push old ones
// along. Too many entries won't compile, but too few would silently leave default designs at the
// end. Designs without spokes set the hub to 1, so that there is a full disc to cut windows from.
std::array<RimDesign, kStockRimDesigns> stockDesigns() {
    return {{
        {.spokes = {straight(5, .32, .18)}, .face = Face::Cast},                          // five-spoke
        {.spokes = {twin(5, 24, 8, .095)}},                                               // twin five
        {.spokes = forked(7, .48, 12.5, .08)},                                            // forked
        {.spokes = {laced(10, 27, .045)}, .hub = .3, .dish = .17, .lip = Lip::Polished},  // deep-dish mesh
        {.spokes = {straight(6, .2, .18)}, .dish = .1},                                   // six-spoke
        {.spokes = {swept(10, 28, .1, .1, -.05)}, .face = Face::Cast},                    // turbine
        {.windows = {hole(10, .62, .17)},
         .hub = 1,
         .dish = .17,
         .face = Face::Cast,
         .concavity = -.45,
         .cap = Cap::Dome},  // steel
        {.windows = {slot(8, .76, 10, .13)},
         .ribs = {teardrop(8, .36, .86, .07, .1, 22.5)},
         .hub = 1,
         .face = Face::Cast,
         .concavity = -.3},  // hub cap
        {.windows = {teardrop(6, .45, .68, .17, .36, 30)},
         .hub = 1,
         .dish = .1,
         .face = Face::Cast,
         .concavity = -.15,
         .cap = Cap::Barrel},  // truck
        {.windows = {hole(8, .56, .23)},
         .hub = 1,
         .dish = .2,
         .lip = Lip::Black,
         .concavity = -.3,
         .rivets = 20,
         .cap = Cap::Barrel},  // beadlock
        {.spokes = {straight(5, .36, .16)},
         .dish = .2,
         .lip = Lip::Polished,
         .face = Face::Cast,
         .concavity = -.25,
         .cap = Cap::Dome},  // muscle
        {.spokes = {straight(8, .15, .14)},
         .hub = .32,
         .dish = .18,
         .lip = Lip::Polished,
         .face = Face::Cast,
         .concavity = -.3},                                                                           // retro eight
        {.spokes = {straight(15, .06, .075)}, .hub = .3},                                             // luxury
        {.spokes = {straight(3, .5, .42)}, .windows = {teardrop(3, .5, .74, .05, .12)}, .dish = .1},  // three-spoke
        {.windows = {hole(5, .6, .44, 36)}, .hub = 1, .dish = .1, .concavity = -.2},                  // dial
        {.spokes = {straight(7, .2, .12)}, .face = Face::Cast},                                       // seven-spoke
        {.windows = {slot(6, .8, 16, .08)}, .hub = 1, .dish = .06, .concavity = -.3},                 // aero disc
        {.spokes = {straight(10, .1, .06)}, .concavity = .35},                                        // race ten
        {.spokes = {straight(7, .2, .3)},
         .ribs = {teardrop(7, .34, .84, .05, .11)},
         .hub = .33,
         .lip = Lip::Polished,
         .face = Face::Cast,
         .cap = Cap::Dome},                                                                      // big seven
        {.spokes = {laced(15, 30, .035, .32)}, .hub = .38, .dish = .1, .cap = Cap::CentreLock},  // cross-lace
    }};
}

// The first entry is style 2, and the order fixes the numbers of the rest. The pentagram joins
// points 144 degrees apart at one radius, so five straight bars make a star. In the snowflake,
// mirrored branches from neighbouring stems meet at 22.5 degrees, half of the 45 between stems;
// two more sets then fork from there to 10 and 35 degrees, 12.5 to either side. Those last two are
// not mirrored, since the meeting points are already shared by neighbours.
std::array<RimDesign, kRimStyles - 1> customDesigns() {
    return {{
        {.spokes = {straight(6, .21, .15)}, .dish = .06, .concavity = .55, .cap = Cap::CentreLock},  // concave six
        {.spokes = {laced(10, 31, .05)},
         .hub = .3,
         .dish = .25,
         .lip = Lip::Polished,
         .rivets = 30,
         .cap = Cap::CentreLock},                                           // split-rim mesh
        {.spokes = forked(5, .4, 17, .085), .dish = .05, .concavity = .5},  // wishbone
        {.spokes = {straight(5, .26, .26)}, .dish = .27, .lip = Lip::Polished, .concavity = -.2, .rivets = 25},  // deep
        {.spokes = {swept(18, 38, .045, .075, -.1)}, .dish = .05, .concavity = .4},  // jet fan
        {.spokes = {straight(5, .5, .05)},
         .hub = .2,
         .dish = .12,
         .lip = Lip::Black,
         .face = Face::Cast,
         .concavity = -.35},                                                                      // star
        {.spokes = {twin(6, 20, 5.5, .06)}, .dish = .06, .lip = Lip::Polished, .concavity = .4},  // twin six
        {.spokes = {laced(30, 42, .016, .2)},
         .hub = .28,
         .dish = .2,
         .lip = Lip::Polished,
         .concavity = -.3,
         .cap = Cap::Spinner},  // wires
        {.spokes = {swept(3, 42, .5, .3, -.16)},
         .windows = {{3, {.42, 46, .05}, {.7, 48, .12}, false, -.02}},
         .dish = .14,
         .lip = Lip::Polished},                                                                       // tri-blade
        {.spokes = {straight(20, .045, .05)}, .dish = .05, .concavity = .5, .cap = Cap::CentreLock},  // twenty
        {.windows = {hole(12, .72, .2), hole(12, .47, .12, 15)},
         .hub = 1,
         .dish = .1,
         .lip = Lip::Polished,
         .concavity = .3},                                                                               // revolver
        {.spokes = {twin(5, -30, 29, .07, .08)}, .dish = .06, .face = Face::Machined, .concavity = .3},  // petals
        {.spokes = {straight(4, .3, .36, 45)},
         .windows = {teardrop(4, .42, .6, .08, .12, 45)},
         .dish = .3,
         .lip = Lip::Polished,
         .rivets = 16},  // classic four
        {.spokes = Spokes{{8, {kRoot, 0, .09}, {.4, 0, .07}}, {8, {.4, 0, .06}, {.66, 22.5, .055}, true}} +
                   Spoke{8, {.66, 22.5, .055}, {1, 35, .05}} + Spoke{8, {.66, 22.5, .055}, {1, 10, .05}},
         .dish = .06,
         .concavity = .35},  // snowflake
        {.windows = {{16, {.56, 0, .04}, {.82, 14, .09}}},
         .hub = 1,
         .dish = .08,
         .lip = Lip::Black,
         .concavity = -.25,
         .cap = Cap::CentreLock},  // turbofan
        {.spokes = {swept(5, 34, .3, .1, -.2), {5, {.52, 48, .1}, {1, 64, .06}, false, -.04}},
         .face = Face::Machined,
         .concavity = .3},  // talon
        {.spokes = {twin(5, 14, 4.5, .045)},
         .hub = .3,
         .dish = .22,
         .lip = Lip::Polished,
         .concavity = -.1,
         .rivets = 15,
         .cap = Cap::Barrel},  // drag
        {.spokes = {straight(12, .08, .075)},
         .dish = .15,
         .lip = Lip::Black,
         .face = Face::Cast,
         .rivets = 24,
         .ring = .56},                                                                                    // rally
        {.hub = 1, .dish = .06, .lip = Lip::Polished, .concavity = -.55, .rivets = 6, .cap = Cap::Dome},  // moon
        {.spokes = forked(10, .56, 9, .05), .dish = .05, .concavity = .45, .cap = Cap::CentreLock},       // endurance
        {.spokes = {straight(8, .16, .24)},
         .windows = {teardrop(8, .46, .68, .05, .1)},
         .hub = .34,
         .dish = .19,
         .lip = Lip::Black,
         .face = Face::Machined,
         .rivets = 16,
         .cap = Cap::Barrel},  // crawler
        {.spokes = {{5, {.84, -72, .085}, {.84, 72, .085}}},
         .hub = .3,
         .dish = .14,
         .lip = Lip::Polished},  // pentagram
        {.spokes = {swept(7, -55, .16, .13, .24)},
         .dish = .09,
         .lip = Lip::Polished,
         .face = Face::Cast,
         .concavity = -.2,
         .cap = Cap::Dome},  // whirlpool
        {.windows = {teardrop(5, .4, .6, .14, .38, 36), hole(5, .7, .11)},
         .hub = 1,
         .dish = .17,
         .lip = Lip::Polished,
         .face = Face::Cast,
         .concavity = -.3,
         .cap = Cap::Spinner},                                                          // kidney
        {.spokes = {straight(9, .07, .05)}, .dish = .1, .concavity = .3, .ring = .42},  // cobweb
        {.spokes = {twin(3, 40, 13, .12), straight(3, .07, .05, 60)},
         .lip = Lip::Black,
         .face = Face::Machined},  // trident
        {.windows = {slot(4, .66, 24, .17)},
         .ribs = {teardrop(4, .32, .8, .12, .12, 45)},
         .hub = 1,
         .dish = .16,
         .lip = Lip::Polished,
         .concavity = .1,
         .rivets = 20},  // monoblock
        {.spokes = {swept(8, 26, .07, .05, 0), swept(8, 12, .07, .05, .05)},
         .dish = .05,
         .lip = Lip::Black,
         .concavity = .55},  // shards
        {.spokes = {twin(6, 0, 30, .07, .16)},
         .ribs = {teardrop(6, .32, .56, .1, .03)},
         .dish = .11,
         .lip = Lip::Polished,
         .face = Face::Cast,
         .rivets = 18,
         .cap = Cap::Spinner},  // crown
    }};
}

}  // namespace

// Numbers out of range are clamped rather than refused: -3 gives the five-spoke, and anything past
// the end gives the last design. The reference stays valid for the rest of the program.
const RimDesign& stockRimDesign(int design) {
    static const auto designs = stockDesigns();
    return designs.at(static_cast<std::size_t>(std::clamp(design, 0, kStockRimDesigns - 1)));
}

// Style 2 is the first entry. Nothing is clamped here: style 1 or less wraps to a huge index and
// `at` throws, as it does past the end. Callers must therefore deal with style 1 before they ask.
const RimDesign& customRimDesign(int style) {
    static const auto designs = customDesigns();
    return designs.at(static_cast<std::size_t>(style - 2));
}

// Counts from 2 like the custom styles, so frame 2 is chrome and frame 16 is pink; any other frame
// throws. The colour is returned as a copy, which the caller may change freely.
RimColour customRimColour(int frame) {
    // Only chrome and gold set the second field; the rest keep its default. The order of the list
    // is the order of the frames.
    static const std::array<RimColour, kRimColours - 1> colours{{
        {QColor(0xe4eefc), true},  // chrome
        {QColor(0x2a2d34)},        // black
        {QColor(0xffffff)},        // white
        {QColor(0x626974)},        // gunmetal
        {QColor(0xffc845), true},  // gold
        {QColor(0xa5763c)},        // bronze
        {QColor(0xe5182a)},        // red
        {QColor(0xff7a14)},        // orange
        {QColor(0xffdf1c)},        // yellow
        {QColor(0x8fe821)},        // lime
        {QColor(0x12a053)},        // green
        {QColor(0x27d8e0)},        // turquoise
        {QColor(0x1f62f0)},        // blue
        {QColor(0x8b3df0)},        // violet
        {QColor(0xff4aa2)},        // pink
    }};
    return colours.at(static_cast<std::size_t>(frame - 2));
}

}  // namespace cars
