#include "cars/fittings/lens.h"

namespace cars {
namespace {

using Element = Lens::Element;

constexpr QRgb kAmber = 0xf59a1c;
constexpr QRgb kIce = 0x7cc8ff;
constexpr QRgb kWhiteHot = 0xf6fcff;

QGradientStops brightHousing() {
    return {{0, rgb(0x39434f)}, {0.3, rgb(0x94a1af)}, {0.7, rgb(0xe6edf3)}, {1, rgb(0x97a3af)}};
}
QGradientStops darkHousing() {
    return {{0, rgb(0x090b0f)}, {1, rgb(0x3d4855)}};
}
QGradientStops blackHousing() {
    return {{0, rgb(0x050608)}, {1, rgb(0x15181d)}};
}
QGradientStops yellowHousing() {
    return {{0, rgb(0x7a5200)}, {0.4, rgb(0xe8b410)}, {0.75, rgb(0xffe45c)}, {1, rgb(0xc08a08)}};
}

void projector(Lens& lens, const Element& at, QRgb glow = 0x62819e) {
    const Point corner(at.radius, at.radius);
    const QBrush glass = radial(at.centre + Point(0, at.radius * 0.35), at.radius,
                                {{0, rgb(0xf0f8ff)}, {0.42, rgb(glow)}, {1, rgb(0x080d14)}});
    lens.layer.with(lens.ring(at, 1.08), black(0.7))
        .with(lens.ring(at, 1), chrome({at.centre - corner, at.centre + corner}))
        .with(lens.ring(at, 0.74), glass)
        .with(lens.ring(at, 0.74), black(0.75), at.radius * 0.11)
        .with(lens.ring(at, 0.15, {-0.2, -0.3}), white(0.95));
}

/// A faceted reflector with its bulb.
void bowl(Lens& lens, const Element& at, QRgb metal = 0xdfe8f0) {
    constexpr int kFacets = 8;
    QConicalGradient facets(at.centre, 25);
    for (int i = 0; i <= kFacets; ++i) {
        facets.setColorAt(static_cast<double>(i) / kFacets,
                          i % 2 == 0 ? rgb(metal).lighter(115) : rgb(metal).darker(i % 4 == 1 ? 230 : 140));
    }
    lens.layer.with(lens.ring(at, 1.1), black(0.45))
        .with(lens.ring(at, 1.02), facets)
        .with(lens.ring(at, 0.68), white(0.35), 0.7)
        .with(lens.ring(at, 0.32), rgb(0x3a4450))
        .with(lens.ring(at, 0.2, {-0.04, -0.05}), rgb(kWhiteHot));
}

void indicator(Lens& lens, double from) {
    if (lens.isRound()) return;
    lens.segmentIn(lens.isUpright() ? lens.band(from, 1) : lens.section(from, 1.1), kAmber);
}

void strip(Lens& lens, double across, QRgb halo, QRgb core) {
    const bool edgeOn = lens.isRound() || lens.isUpright();
    lightGuide(lens.layer, edgeOn ? lens.inset(2.6) : lens.track(0.07, 0.92, across), halo, core, 1.4);
}

void chromeLamp(Lens& lens, int beams) {
    lens.flute(2.6, 0.12);
    if (beams > 0) indicator(lens, 0.86);
    bool first = !lens.isRound() && beams > 1;
    for (const Element& at : lens.elements(beams)) std::exchange(first, false) ? projector(lens, at) : bowl(lens, at);
}

void bowlLamp(Lens& lens, int beams) {
    const std::vector<Element> all = lens.elements(beams + (beams == 1 ? 1 : 0));
    for (const Element& at : all)
        bowl(lens, at, beams == 1 && all.size() > 1 && &at == &all.front() ? kAmber : 0xdfe8f0);
}

/// Moulded glass, with the reflectors only a glow behind it.
void flutedLamp(Lens& lens, int beams) {
    lens.layer.wash({{0, rgb(0xb9c5d0, 0.7)}, {1, rgb(0xdfe6ec, 0.5)}});
    for (const Element& at : lens.elements(std::max(beams, 1))) {
        lens.layer.with(lens.ring(at, 1.7),
                        radial(at.centre, at.radius * 1.7,
                               {{0, white(1)}, {0.3, white(0.7)}, {0.55, rgb(0x55626f, 0.4)}, {1, rgb(0x55626f, 0)}}));
    }
    if (beams > 0) indicator(lens, 0.8);
    lens.flute(2.8, 0.2);
    lens.layer.with(levelLines(lens.bounds, 9), black(0.16), 0.7);
}

void darkLamp(Lens& lens, int beams) {
    indicator(lens, 0.91);
    if (!lens.isRound() && !lens.isUpright()) lens.layer.with(lens.track(0.05, 0.88, 0.88), rgb(0xaeb9c5), 2);
    int index = 0;
    for (const Element& at : lens.elements(beams)) index++ == 1 ? bowl(lens, at) : projector(lens, at);
}

void squareLenses(Lens& lens, int count, QRgb halo) {
    for (const Element& at : lens.elements(count)) {
        const Point half(at.radius * 0.8 * lens.squash, std::min(at.radius * 0.6, 6.5));
        const QRectF face(at.centre - half, at.centre + half);
        lens.layer.with(box(face, 1.5), rgb(halo, 0.3), 4)
            .with(box(face, 1.5), downward(face, {{0, rgb(0x27384c)}, {0.5, rgb(halo)}, {1, rgb(kWhiteHot)}}))
            .with(box(face, 1.5), rgb(0xcdd6df), 0.8);
    }
}

void ledLamp(Lens& lens, int beams) {
    squareLenses(lens, beams, 0x8fb4d6);
    strip(lens, 0.84, kIce, kWhiteHot);
}

void haloLamp(Lens& lens, int beams) {
    for (const Element& at : lens.elements(std::max(beams, 2))) {
        projector(lens, at);
        lightGuide(lens.layer, lens.ring(at, 0.92), kIce, kWhiteHot, std::max(at.radius * 0.17, 1.0));
    }
}

void smokedLamp(Lens& lens, int beams) {
    for (const Element& at : lens.elements(std::max(beams, 1))) projector(lens, at);
    lens.layer.wash({{0, black(0.75)}, {1, black(0.55)}});
    strip(lens, 0.24, 0xff8a10, 0xffd890);
}

void yellowLamp(Lens& lens, int beams) {
    lens.flute(2.6, 0.12);
    for (const Element& at : lens.elements(std::max(beams, 2))) bowl(lens, at, 0xffd92e);
}

void demonLamp(Lens& lens, int beams) {
    for (const Element& at : lens.elements(std::clamp(beams, 1, 2))) {
        lens.layer.with(lens.ring(at, 2),
                        radial(at.centre, at.radius * 2, {{0.3, rgb(0xff1020, 0.7)}, {1, rgb(0xff1020, 0)}}));
        projector(lens, at, 0xff1420);
    }
}

void jewelLamp(Lens& lens, int) {
    squareLenses(lens, lens.isUpright() ? 3 : 5, 0xbfe4ff);
    strip(lens, 0.16, kIce, kWhiteHot);
    strip(lens, 0.86, kIce, kWhiteHot);
}

/// Blue lamps under a black eyelid.
void xenonLamp(Lens& lens, int beams) {
    lens.layer.wash({{0, rgb(0x1030c0, 0.6)}, {1, rgb(0x40a0ff, 0.55)}});
    for (const Element& at : lens.elements(std::max(beams, 2))) projector(lens, at, 0x2a6cff);
    const Path lid = above(Line{lens.at(-0.1, 0.75), lens.at(0.45, 0.38), lens.at(1.1, 0.12)});
    lens.layer.with(lid, carbonWeave(1)).with(lid, white(0.3), 0.7);
}

/// Crossed with tape, as racers do to hold broken glass together.
void tapedLamp(Lens& lens, int beams) {
    for (const Element& at : lens.elements(std::clamp(beams, 1, 2))) {
        bowl(lens, at);
        for (const double lean : {-1.3, 1.3}) {
            const Point arm = at.radius * Point(lean * lens.squash, 1.3);
            lens.layer.with(segment(at.centre - arm, at.centre + arm), rgb(0x15161a), at.radius * 0.42);
        }
    }
}

struct Style {
    const char* name;
    QGradientStops (*housing)();
    void (*fit)(Lens&, int beams);
};

constexpr std::array<Style, 12> kStyles{{
    {"chrome", brightHousing, chromeLamp},
    {"bowls", brightHousing, bowlLamp},
    {"fluted", brightHousing, flutedLamp},
    {"dark", darkHousing, darkLamp},
    {"led", blackHousing, ledLamp},
    {"halo", blackHousing, haloLamp},
    {"smoked", blackHousing, smokedLamp},
    {"yellow", yellowHousing, yellowLamp},
    {"demon", blackHousing, demonLamp},
    {"jewel", darkHousing, jewelLamp},
    {"xenon", brightHousing, xenonLamp},
    {"taped", brightHousing, tapedLamp},
}};

}  // namespace

void headlamp(Sketch& sketch, const Line& outline, int outward, double squash, const QString& name, int beams) {
    const auto style = std::ranges::find_if(kStyles, [&](const Style& candidate) { return name == candidate.name; });
    if (style == kStyles.end()) throw std::runtime_error("No headlamp is called " + name.toStdString());
    Lens lens(sketch, outline, outward, squash, style->housing());
    style->fit(lens, beams);
    lens.layer.with(area(outline).translated(0, 1.3), black(0.4), 2);
    if (lens.isRound()) lens.layer.with(area(outline), chrome(lens.bounds), lens.bounds.height() * 0.14);
    lens.cover();
}

}  // namespace cars
