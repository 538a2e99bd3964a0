#include "cars/fittings/materials.h"

#include "cars/fittings/lens.h"

namespace cars {
namespace {

using enum Material::Form;
using enum Layer::Finish;

void crease(const Shape& shape, Relief::Slope upper, Relief::Slope lower) {
    upper.reach *= shape.body.mm;
    lower.reach *= shape.body.mm;
    shape.part.sculpting.emplace_back([=, line = shape.line](Relief& relief) { relief.crease(line, upper, lower); });
}

void spine(const Shape& shape) {
    shape.part.sculpting.emplace_back(
        [line = shape.line, mm = shape.body.mm](Relief& relief) { relief.spine(line, kCentreX, 42 * mm, 0.55); });
}

void seam(const Shape& shape, const Path& path) {
    shape.part.add(Shadow, path.translated(0.6, 0.7), white(0.15), 0.7);
    shape.part.add(Shadow, path, black(0.5), 0.8);
}

void pad(const Shape& shape) {
    shape.part.emboss(shape.line, 22 * shape.body.mm, 0.75);
    shape.part.castShadow(looped(shape.line), 1.6, 0.16);
}

template <QRgb colour>
void coat(const Shape& shape) {
    shape.part.add(shape.path, rgb(colour).darker(250), 1.3);
    shape.part.add(Moulded, shape.path, rgb(colour));
}

void canvas(const Shape& shape) {
    const Body::Glass glass = shape.body.glass();
    const Path cloth = shape.body.car.open ? shape.path : (shape.path & area(shape.body.outline())) - glass.others;
    shape.part.add(cloth, rgb(kRubber), 1.5);
    shape.part.add(cloth, rgb(0x26272b))
        .wash({{0, white(0.2)}, {0.18, white(0.06)}, {1, black(0.3)}})
        .with(cloth, white(0.1), 5)
        .with(cloth, rgb(0x1a1b1e), 3.6);
}

void glaze(Part& part, const Path& glass, const QGradientStops& tint) {
    const QRectF bounds = glass.boundingRect();
    part.add(glass, rgb(kRubber), 1.8);
    part.add(glass, downward(bounds, tint))
        .with(uprightLines(bounds, bounds.width() * 0.7, -0.9), white(0.12), bounds.width() * 0.14);
}

void pane(const Shape& shape) {
    glaze(shape.part, shape.path, {{0, rgb(0x7f9ab4)}, {0.4, rgb(0x31435a)}, {1, rgb(0x141c28)}});
}

/// Seen from the side: the windscreen, and all that lies ahead of it.
Path aheadOfWindscreen(const Body& body) {
    const Keys ends = parseKeys(body.field("screens").section(';', 0, 0));
    const Point cowl = body.at(ends.at(0).x, ends.at(0).y);
    const Point header = body.at(ends.at(1).x, ends.at(1).y);
    const Point along = unit(header - cowl) * kViewBox.width();
    const Point ahead(kViewBox.width(), 0);
    return area(Line{cowl - along, header + along, header + along + ahead, cowl - along + ahead});
}

/// The side glass of a top, which the interior shows through. It reaches no further than the windscreen and the body,
/// whose lines differ on every car.
void sideGlass(const Shape& shape) {
    const Body& body = shape.body;
    const Path glass = body.isSide() ? shape.path - area(body.outline()) - aheadOfWindscreen(body) : shape.path;
    if (!glass.isEmpty())
        glaze(shape.part, glass, {{0, rgb(0x7f9ab4, 0.55)}, {0.5, rgb(0x4a617d, 0.4)}, {1, rgb(0x31435a, 0.5)}});
}

template <Weave weave>
void vent(const Shape& shape) {
    shape.part.emboss(shape.line, 28 * shape.body.mm, -0.85);
    opening(shape.part, shape.path, weave, shape.body.mm);
}

void intercooler(const Shape& shape) {
    shape.part.emboss(shape.line, 34 * shape.body.mm, -0.8);
    const QRectF core = scaled(shape.line, 0.76, 0.66).boundingRect().translated(0, 2);
    opening(shape.part, shape.path, Weave::None, shape.body.mm)
        .with(box(core.adjusted(-7, 2, 7, -2), 5), chrome(core))
        .with(box(core), downward(core, {{0, rgb(0x4b5159)}, {1, rgb(0xb9c1c9)}}))
        .with(uprightLines(core, 1.8), black(0.25), 0.7)
        .with(levelLines(core, 5), black(0.6), 1.3)
        .wash({{0, black(0.85)}, {0.45, black(0)}});
}

void scoop(const Shape& shape) {
    shape.part.castShadow(looped(shape.line), 8, 0.3);
    glossy(shape.part, shape.path);
    if (shape.body.isSide()) return;
    opening(shape.part, area(scaled(shape.line, 0.86, 0.52).translated(0, shape.path.boundingRect().height() * 0.1)),
            Weave::Mesh, shape.body.mm * 0.7);
}

/// A painted cover with a form of its own, such as a spat over a wheel.
void skin(const Shape& shape) {
    shape.part.sculpting.emplace_back([line = shape.line](Relief& relief) {
        const QRectF bounds = line.boundingRect();
        relief.each(bounds, [&](Relief::Cell& cell, int x, int y) {
            if (!line.containsPoint(Point(x, y), Qt::OddEvenFill)) return;
            cell = {0,
                    static_cast<float>(
                        ramp({{0, .25}, {.3, .05}, {.32, -.05}, {1, -.4}}, (y - bounds.top()) / bounds.height())),
                    0};
        });
    });
    shape.part.add(Bodywork, shape.path).with(shape.path, black(0.45), 1.2);
}

template <QRgb colour, int widthMm>
void bar(const Shape& shape) {
    tube(shape.part, shape.line, widthMm * shape.body.mm, colour);
}

template <QRgb colour>
void marker(const Shape& shape) {
    markerLamp(shape.part, shape.line, colour);
}

template <QRgb colour>
void metal(const Shape& shape) {
    alloy(shape.part, shape.path, colour);
}

template <QRgb halo, QRgb core>
void light(const Shape& shape) {
    const Path path = stroke(shape.line);
    shape.part.add(path, rgb(kRubber), 4.4);
    shape.part.add(path, rgb(halo, 0.25), 7);
    shape.part.add(path, rgb(halo, 0.7), 3);
    shape.part.add(path, rgb(core), 1.5);
}

void lamp(const Shape& shape, const char* style) {
    headlamp(shape.part, shape.line, shape.body.outward(shape.line), 1, style, 0);
}

/// Bolt heads, evenly along a line.
void rivets(const Shape& shape) {
    const Path path = stroke(shape.line);
    const int gaps = std::max(1, qRound(path.length() / (115 * shape.body.mm)));
    Path heads;
    for (int i = 0; i <= gaps; ++i)
        heads.addPath(disc(path.pointAtPercent(static_cast<double>(i) / gaps), 8 * shape.body.mm));
    shape.part.add(heads, black(0.7), 1.3);
    shape.part.add(heads, rgb(0xdfe4ea));
}

void shadow(const Shape& shape) {
    const QRectF bounds = shape.path.boundingRect();
    haze(shape.part, bounds.center(), bounds.width() / 2, bounds.height() / 2, black(0.28), 0.1);
}

void lookingGlass(const Shape& shape) {
    shape.part.add(shape.path, rgb(kRubber), 2);
    shape.part.add(shape.path, chrome(shape.path.boundingRect()))
        .wash({{0, rgb(0x5f8fc4, 0.55)}, {1, rgb(0x30445c, 0.6)}});
}

constexpr std::array kMaterials = std::to_array<Material>({
    {"ridge", Crease,
     [](const Shape& shape) {
         crease(shape, {0.46, 55}, {-0.3, 80});
     }},
    {"scallop", Crease,
     [](const Shape& shape) {
         crease(shape, {-0.26, 200}, {0.62, 110});
     }},
    {"spine", Crease, spine},
    {"dent", Press, [](const Shape& shape) { shape.part.emboss(shape.line, 30 * shape.body.mm, -0.55); }},
    {"pad", Press, pad},
    {"seam", Stroke, [](const Shape& shape) { seam(shape, stroke(shape.line)); }},
    {"flap", Added, [](const Shape& shape) { seam(shape, shape.path); }},
    {"popup", Added, [](const Shape& shape) { seam(shape, shape.path); }},
    {"shadow", Added, shadow},
    {"shade", Inlaid, [](const Shape& shape) { shape.part.add(Shadow, shape.path, black(0.4)); }},
    {"blackout", Inlaid, coat<0x101216>},
    {"blade", Inlaid, coat<0x858c96>},
    {"enamel", Inlaid, coat<0xf2f3f0>},
    {"canvas", Added, canvas},
    {"glass", Inlaid, pane},
    {"pane", Added, pane},
    {"sideGlass", Added, sideGlass},
    {"carbon", Inlaid, [](const Shape& shape) { carbon(shape.part, shape.path); }},
    {"trim", Inlaid, [](const Shape& shape) { plastic(shape.part, shape.path); }},
    {"chrome", Inlaid, [](const Shape& shape) { brightwork(shape.part, shape.path); }},
    {"hole", Inlaid, vent<Weave::None>},
    {"mesh", Inlaid, vent<Weave::Mesh>},
    {"slats", Inlaid, vent<Weave::Slats>},
    {"honey", Inlaid, vent<Weave::Honeycomb>},
    {"crate", Inlaid, vent<Weave::Crate>},
    {"billet", Inlaid, vent<Weave::Billet>},
    {"fins", Inlaid, vent<Weave::Fins>},
    {"cooler", Inlaid, intercooler},
    {"bars", Added, [](const Shape& shape) { brightwork(shape.part, shape.path); }},
    {"boltOn", Added, [](const Shape& shape) { plastic(shape.part, shape.path); }},
    {"aero", Added, [](const Shape& shape) { carbon(shape.part, shape.path); }},
    {"alloy", Added, metal<0xaab2bc>},
    {"anodised", Added, metal<0xe0202a>},
    {"sunny", Added, metal<0xffc21a>},
    {"painted", Added, [](const Shape& shape) { glossy(shape.part, shape.path); }},
    {"skin", Added, skin},
    {"scoop", Added, scoop},
    {"black", Added, [](const Shape& shape) { shape.part.add(shape.path, rgb(kRubber)); }},
    {"mirrorGlass", Added, lookingGlass},
    {"fog", Added, [](const Shape& shape) { lamp(shape, "fluted"); }},
    {"spot", Added, [](const Shape& shape) { lamp(shape, "yellow"); }},
    {"amber", Added, marker<0xf08c14>},
    {"red", Added, marker<0xc4101a>},
    {"clear", Added, marker<0xd9dde3>},
    {"led", Stroke, light<0x7cc8ff, 0xf6fcff>},
    {"redLed", Stroke, light<0xff1c12, 0xff9a80>},
    {"amberLed", Stroke, light<0xff8a10, 0xffd890>},
    {"wire", Stroke, bar<0x3a3e45, 6>},
    {"rod", Stroke, bar<0xc3cad2, 12>},
    {"strap", Stroke, bar<0xe0202a, 16>},
    {"tube", Stroke, bar<0x33373e, 38>},
    {"chromeTube", Stroke, bar<0xb9c2cc, 46>},
    {"rivets", Stroke, rivets},
});

}  // namespace

void Material::apply(Part& part, const Body& body, const Line& line, const Path& bodywork) const {
    Path path = area(line);
    if (form == Inlaid && !bodywork.contains(line.boundingRect())) path &= bodywork;
    if (form != Inlaid || !path.isEmpty()) draw({part, body, line, path});
}

std::span<const Material> materials() {
    return kMaterials;
}

const Material& material(const QString& name) {
    const auto found =
        std::ranges::find_if(kMaterials, [&](const Material& candidate) { return name == candidate.name; });
    if (found == kMaterials.end()) throw std::runtime_error("No material is called " + name.toStdString());
    return *found;
}

}  // namespace cars
