#include "cars/fittings/lens.h"

namespace cars {
namespace {

using Element = Lens::Element;

constexpr QRgb kAmber = 0xf08c14;
constexpr QRgb kClear = 0xe6e4e8;
constexpr QRgb kRed = 0xff1c12;
constexpr QRgb kRedHot = 0xff8468;

QGradientStops redHousing() {
    return {{0, rgb(0x40040a)}, {0.55, rgb(0xb40d18)}, {1, rgb(0x5c060c)}};
}
QGradientStops deepHousing() {
    return {{0, rgb(0x1c0205)}, {0.55, rgb(0x6a060d)}, {1, rgb(0x300307)}};
}
QGradientStops chromeHousing() {
    return {{0, rgb(0x48505a)}, {0.4, rgb(0xb9c2cb)}, {0.7, rgb(0xeef2f5)}, {1, rgb(0x8d97a1)}};
}
QGradientStops smokedHousing() {
    return {{0, rgb(0x060608)}, {1, rgb(0x221a1e)}};
}

void bulb(Lens& lens, const Element& at, double scale = 1.3) {
    lens.layer.with(
        lens.ring(at, scale),
        radial(at.centre, at.radius * scale, {{0, rgb(0xffb090)}, {0.3, rgb(0xff3020, 0.9)}, {1, rgb(0xe01414, 0)}}));
}

void roundLamp(Lens& lens, const Element& at, QRgb colour) {
    lens.layer.with(lens.ring(at, 1.04), black(0.6))
        .with(lens.ring(at, 0.95),
              radial(at.centre, at.radius,
                     {{0, rgb(colour).lighter(175)}, {0.45, rgb(colour)}, {1, rgb(colour).darker(200)}}))
        .with(lens.ring(at, 0.62), white(0.25), 0.7);
}

/// A round lamp is all one colour, whatever its pattern.
void inlay(Lens& lens, const Path& path, QRgb colour) {
    if (!lens.isRound()) lens.segmentIn(path, colour);
}

void plainLamp(Lens& lens) {
    for (const Element& at : lens.elements(lens.bounds.width() > 3 * lens.bounds.height() ? 3 : 1)) bulb(lens, at, 1.5);
    lens.flute(2.4, 0.16);
}

void bandLamp(Lens& lens) {
    for (const Element& at : lens.elements(2)) bulb(lens, at);
    inlay(lens, lens.band(0.5, 0.7), kClear);
    lens.flute(2.4, 0.14);
}

void stripedLamp(Lens& lens) {
    for (const Element& at : lens.elements(2)) bulb(lens, at);
    inlay(lens, lens.band(0, 0.34), kAmber);
    lens.layer.with(levelLines(lens.bounds, 4), black(0.28), 0.9);
}

void splitLamp(Lens& lens) {
    for (const Element& at : lens.elements(2)) bulb(lens, at);
    inlay(lens, lens.isUpright() ? lens.band(0.42, 0.58) : lens.section(0.76, 1.1), kAmber);
    inlay(lens, lens.isUpright() ? lens.band(0.58, 0.72) : lens.section(-0.1, 0.2), kClear);
    lens.flute(2.4, 0.14);
}

void twinLamp(Lens& lens) {
    for (const Element& at : lens.elements(2)) {
        lens.layer.with(lens.ring(at, 1), black(0.4));
        lightGuide(lens.layer, lens.ring(at, 0.78), kRed, kRedHot, 1.3);
        bulb(lens, at, 0.6);
    }
}

void ringLamp(Lens& lens) {
    lightGuide(lens.layer, lens.inset(5.5), kRed, kRedHot, 1.5);
    if (!lens.isRound()) lens.layer.with(lens.track(0.3, 0.6, 0.52), rgb(0xffe9e2, 0.85), 1.8);
}

void clearLamp(Lens& lens) {
    int index = 0;
    for (const Element& at : lens.elements(2)) roundLamp(lens, at, index++ == 0 ? 0xe01218 : 0xa80e14);
}

/// A grid of diodes.
void diodes(Lens& lens, double pitch, double radius) {
    Path dots;
    int row = 0;
    for (double y = lens.bounds.top() + pitch * 0.7; y < lens.bounds.bottom(); y += pitch, ++row) {
        for (double x = pitch * (row % 2 + 1) / 2; x < lens.bounds.width(); x += pitch) {
            const Point dot(lens.outward > 0 ? lens.bounds.left() + x : lens.bounds.right() - x, y);
            if (distance(lens.outline, dot) > radius + 1.2) dots.addEllipse(dot, radius, radius);
        }
    }
    lens.layer.with(dots, rgb(kRed, 0.5), radius * 1.6).with(dots, rgb(kRedHot));
}

void dottedLamp(Lens& lens) {
    diodes(lens, 4.6, 0.9);
    inlay(lens, lens.band(0.74, 1), kClear);
}

void barLamp(Lens& lens) {
    lens.layer.with(uprightLines(lens.bounds, lens.bounds.width() / 3.02), rgb(kRed, 0.5), lens.bounds.width() / 4.2);
    lightGuide(lens.layer, uprightLines(lens.bounds, lens.bounds.width() / 3.02), kRed, kRedHot, 1.8);
}

void lineLamp(Lens& lens) {
    for (const double across : {0.3, 0.7}) lightGuide(lens.layer, lens.track(0.06, 0.94, across), kRed, kRedHot, 1.3);
}

void crystalLamp(Lens& lens) {
    constexpr std::array<QRgb, 3> kColours{0xe8141c, kAmber, 0xc9ced6};
    lens.flute(2.2, 0.15);
    std::size_t index = 0;
    for (Element at : lens.elements(3)) {
        if (lens.isRound()) at.radius *= 0.6;
        roundLamp(lens, at, kColours[index++]);
    }
}

void smokedLamp(Lens& lens) {
    for (const Element& at : lens.elements(2)) roundLamp(lens, at, 0x4a080d);
}

void matrixLamp(Lens& lens) {
    diodes(lens, 5.6, 1.4);
}

void neonLamp(Lens& lens) {
    lightGuide(lens.layer, lens.inset(4), 0xff1040, 0xffd8dc, 1.7);
}

void chevronLamp(Lens& lens) {
    const int count = std::clamp(static_cast<int>(lens.bounds.width() / 13), 2, 7);
    for (int i = 0; i < count; ++i) {
        const double along = (i + 0.55) / (count + 0.5);
        const Line arrow{lens.at(along, 0.2), lens.at(along + 0.5 / count, 0.5), lens.at(along, 0.8)};
        lightGuide(lens.layer, stroke(arrow), i == count - 1 ? 0xff8a10 : kRed, i == count - 1 ? 0xffd890 : kRedHot,
                   1.7);
    }
}

/// Bright red over clear.
void candyLamp(Lens& lens) {
    lens.segmentIn(lens.band(0, 0.5), 0xff2030);
    lens.segmentIn(lens.band(0.5, 1), 0xffffff);
    lens.flute(3, 0.12);
}

void afterburnerLamp(Lens& lens) {
    for (const Element& at : lens.elements(lens.bounds.width() > 2.6 * lens.bounds.height() ? 3 : 2)) {
        lightGuide(lens.layer, lens.ring(at, 0.88), 0xff3a08, 0xffc070, 1.2);
        lens.layer.with(lens.ring(at, 0.5), radial(at.centre, at.radius * 0.5,
                                                   {{0, rgb(0xffffff)}, {0.5, rgb(0x4a90ff)}, {1, rgb(0x2030c0, 0)}}));
    }
}

struct Style {
    const char* name;
    QGradientStops (*housing)();
    void (*fit)(Lens&);
};

constexpr std::array<Style, 17> kStyles{{
    {"plain", redHousing, plainLamp},
    {"band", redHousing, bandLamp},
    {"stripes", redHousing, stripedLamp},
    {"split", redHousing, splitLamp},
    {"twin", deepHousing, twinLamp},
    {"ring", deepHousing, ringLamp},
    {"clear", chromeHousing, clearLamp},
    {"dots", deepHousing, dottedLamp},
    {"bars", deepHousing, barLamp},
    {"line", deepHousing, lineLamp},
    {"crystal", chromeHousing, crystalLamp},
    {"smoked", smokedHousing, smokedLamp},
    {"matrix", smokedHousing, matrixLamp},
    {"neon", smokedHousing, neonLamp},
    {"chevron", smokedHousing, chevronLamp},
    {"candy", redHousing, candyLamp},
    {"afterburner", smokedHousing, afterburnerLamp},
}};

}  // namespace

void taillamp(Sketch& sketch, const Line& outline, int outward, double squash, const QString& name) {
    const auto style = std::ranges::find_if(kStyles, [&](const Style& candidate) { return name == candidate.name; });
    if (style == kStyles.end()) throw std::runtime_error("No taillamp is called " + name.toStdString());
    // A heavy seal keeps the lamp visible on red paint.
    sketch.add(area(outline), rgb(kRubber), 2.6);
    Lens lens(sketch, outline, outward, squash, style->housing());
    style->fit(lens);
    lens.cover();
}

}  // namespace cars
