#pragma once

#include "cars/fittings/surfaces.h"

namespace cars {

/// A lamp of any outline, being fitted out. Places in it run `along` from its inner end (0) to its outer end (1), and
/// `across` from its top (0) to its bottom (1).
class Lens {
public:
    /// `outward` is 1 if the outer end is the right one, else -1; `squash` narrows what is seen from the side.
    Lens(Sketch& sketch, const Line& outline, int outward, double squash, const QGradientStops& housing);

    const Line outline;
    const QRectF bounds;
    const int outward;
    const double squash;
    Layer& layer;

    bool isRound() const;
    /// Taller than wide, so that its elements stand one above the other.
    bool isUpright() const { return bounds.height() > bounds.width() * 0.8; }
    Point at(double along, double across = 0.5) const;
    Path track(double from, double to, double across) const;
    /// The stretch between two places along it, cut on a slant.
    Path section(double from, double to) const;
    /// The stretch between two places across it.
    Path band(double from, double to) const;
    /// The outline, drawn in by some units.
    Path inset(double by) const;

    struct Element {
        Point centre;
        double radius;
    };
    /// Room for `count` round elements, the outermost first.
    std::vector<Element> elements(int count) const;
    /// A disc the size of an element times `scale`, moved by `shift` radii.
    Path ring(const Element& element, double scale, Point shift = {}) const;

    /// Fills `path` with fluted glass of one colour.
    void segmentIn(const Path& path, QRgb colour);
    void flute(double pitch, double depth);
    /// The clear cover and the seal: the last thing to go on.
    void cover();
};

/// Lamp styles, named as in blueprints. The variants follow the model's own.
void headlamp(Sketch& sketch, const Line& outline, int outward, double squash, const QString& style, int beams);
void taillamp(Sketch& sketch, const Line& outline, int outward, double squash, const QString& style);
inline constexpr std::array kHeadlampVariants{"halo", "smoked", "yellow", "demon", "jewel", "xenon", "taped"};
inline constexpr std::array kTaillampVariants{"crystal", "smoked", "matrix", "neon", "chevron", "candy", "afterburner"};

/// A small lamp of one colour.
void markerLamp(Sketch& sketch, const Line& outline, QRgb colour);

}  // namespace cars
