#include "cars/fittings/surfaces.h"

namespace cars {
namespace {

Path honeycomb(const QRectF& bounds, double size) {
    Path cells;
    int row = 0;
    for (double y = bounds.top(); y < bounds.bottom() + size; y += size * 0.5, ++row) {
        const double reach = std::ceil(bounds.width() / (6 * size) + 1) * 3 * size + (row % 2) * 1.5 * size;
        for (double x = bounds.center().x() - reach; x < bounds.right() + size; x += 3 * size) {
            cells.addPolygon(
                Line{{x - size, y + size / 2}, {x - size / 2, y}, {x + size / 2, y}, {x + size, y + size / 2}});
        }
    }
    return cells;
}

struct Grille {
    Path bars;
    double width = 0;
    QRgb colour = 0x3a3e46;
};

Grille grille(const QRectF& bounds, Weave weave, double mm) {
    const auto both = [](Path first, const Path& second) {
        first.addPath(second);
        return first;
    };
    switch (weave) {
        case Weave::Mesh: return {both(uprightLines(bounds, 38 * mm, 1.6), uprightLines(bounds, 38 * mm, -1.6)), 0.8};
        case Weave::Slats: return {levelLines(bounds, 34 * mm), 10 * mm};
        case Weave::Honeycomb: return {honeycomb(bounds, 24 * mm), 1.2};
        case Weave::Crate: return {both(levelLines(bounds, 42 * mm), uprightLines(bounds, 70 * mm)), 7 * mm};
        case Weave::Billet: return {levelLines(bounds, 27 * mm), 9 * mm, 0xb4bcc6};
        case Weave::Fins: return {uprightLines(bounds, 42 * mm), 12 * mm, 0x7c858f};
        case Weave::None: break;
    }
    return {};
}

}  // namespace

Layer& plastic(Sketch& sketch, const Path& path) {
    sketch.add(path, rgb(kRubber), 1.5);
    return sketch.add(Layer::Finish::Moulded, path, rgb(0x24272c))
        .wash({{0, rgb(0x363a41, 0.78)}, {0.35, rgb(0x202328, 0.7)}, {1, rgb(0x0e0f12, 0.7)}})
        .with(path.translated(0, 1.3), white(0.14), 1)
        .with(path, black(0.7), 1.2);
}

Layer& brightwork(Sketch& sketch, const Path& path) {
    sketch.add(path, rgb(0x23272d), 1.5);
    return sketch.add(path, chrome(path.boundingRect()))
        .with(path.translated(0, -1), black(0.3), 2)
        .with(path.translated(0, 1), white(0.8), 1);
}

Layer& alloy(Sketch& sketch, const Path& path, QRgb colour) {
    sketch.add(path, rgb(colour).darker(400), 1.3);
    return sketch.add(path, rgb(colour))
        .wash({{0, white(0.45)}, {0.4, white(0)}, {1, black(0.45)}})
        .with(path.translated(0.5, 0.9), white(0.5), 0.8);
}

QBrush carbonWeave(double alpha) {
    QLinearGradient twill({0, 0}, {1.5, -1.5});
    twill.setStops({{0, rgb(0x0a0b0d, alpha)}, {0.5, rgb(0x30343b, alpha)}, {1, rgb(0x0a0b0d, alpha)}});
    twill.setSpread(QGradient::RepeatSpread);
    return twill;
}

Layer& carbon(Sketch& sketch, const Path& path) {
    sketch.add(path, rgb(0x060708), 1.2);
    return sketch.add(path, carbonWeave(1))
        .wash({{0, white(0.26)}, {0.35, white(0.07)}, {0.5, black(0.1)}, {1, black(0.4)}})
        .with(path.translated(0, 1), white(0.3), 0.8);
}

Layer& glossy(Sketch& sketch, const Path& path) {
    return sketch.add(Layer::Finish::Painted, path)
        .wash({{0, white(0.32)},
               {0.22, white(0.05)},
               {0.48, white(0.15)},
               {0.55, rgb(0x040a1c, 0.2)},
               {1, rgb(0x040a1c, 0.42)}})
        .with(path.translated(0, 1.8), downward(path.boundingRect(), {{0, white(0.75)}, {0.6, white(0)}}), 1.3)
        .with(path, black(0.35), 1.2);
}

void tube(Sketch& sketch, const Line& line, double width, QRgb colour) {
    const Path path = stroke(line);
    sketch.add(path, rgb(colour).darker(330), width + 0.9);
    sketch.add(path.translated(-0.06 * width, -0.1 * width), rgb(colour), width * 0.66);
    sketch.add(path.translated(-0.15 * width, -0.22 * width), white(qGray(colour) > 90 ? 0.85 : 0.25), width * 0.2);
}

void lightGuide(Layer& layer, const Path& path, QRgb halo, QRgb core, double width) {
    layer.with(path, rgb(halo, 0.22), width * 4.2).with(path, rgb(halo, 0.6), width * 2.1).with(path, rgb(core), width);
}

QBrush farGlass(const QRectF& bounds) {
    return downward(bounds, {{0, rgb(0x4a617d)}, {0.5, rgb(0x7392b2)}, {1, rgb(0xb4cfe4)}});
}

void haze(Sketch& sketch, Point centre, double radiusX, double radiusY, const QColor& colour, double core) {
    constexpr int kStops = 10;
    QGradientStops stops;
    for (int i = 0; i <= kStops; ++i) {
        const double t = static_cast<double>(i) / kStops;
        stops << QGradientStop(t, rgb(colour.rgb(), colour.alphaF() * ease(1, core, t)));
    }
    sketch.add(Layer::Finish::Shadow, area(oval(centre, radiusX, radiusY)), elliptic(centre, radiusX, radiusY, stops));
}

Path uprightLines(const QRectF& bounds, double pitch, double lean) {
    Path lines;
    const double run = lean * bounds.height();
    const int count = static_cast<int>((bounds.width() / 2 + std::abs(run)) / pitch);
    for (int i = -count; i <= count; ++i) {
        const double x = bounds.center().x() + i * pitch;
        lines.moveTo(x, bounds.top());
        lines.lineTo(x + run, bounds.bottom());
    }
    return lines;
}

Path levelLines(const QRectF& bounds, double pitch) {
    Path lines;
    const int gaps = std::max(2, qRound(bounds.height() / pitch));
    for (int i = 1; i < gaps; ++i) {
        const double y = bounds.top() + bounds.height() * i / gaps;
        lines.moveTo(bounds.left(), y);
        lines.lineTo(bounds.right(), y);
    }
    return lines;
}

Layer& opening(Sketch& sketch, const Path& path, Weave weave, double mm) {
    const QRectF bounds = path.boundingRect();
    sketch.add(path, rgb(kRubber), 1.2);
    Layer& hole = sketch.add(path, downward(bounds, {{0, rgb(0x040506)}, {1, rgb(0x111317)}}));
    if (weave != Weave::None) {
        const auto [bars, width, colour] = grille(bounds, weave, mm);
        hole.with(bars, rgb(colour), width);
        if (width > 1) hole.with(bars.translated(0, -width * 0.4), white(0.2), 0.6);
    }
    return hole.wash({{0, black(0.75)}, {0.4, black(0.1)}, {1, black(0)}})
        .with(path, rgb(0x17191d), std::min(4.0, bounds.height() * 0.3))
        .with(path, black(0.9), 1.4);
}

}  // namespace cars
