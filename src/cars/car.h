#pragma once

#include <span>

#include "career/records/parts_colours.h"
#include "cars/view.h"
#include "stage/node.h"

namespace cars {

using career::PaintCategory;
using career::PartCategory;

/// The drawings of one car, changed and read as one. It is a cheap handle that owns nothing, and any of its views may
/// be missing: a change passes those by.
class Car {
public:
    Car() = default;
    /// The car whose drawings are the children of `holder`.
    explicit Car(const stage::Node& holder);
    /// Makes `drawing` the car's view from that side, wherever it hangs.
    void setView(View view, stage::Node& drawing) { views_[view] = &drawing; }

    /// Whether it has any view.
    explicit operator bool() const;
    bool has(View view) const { return static_cast<bool>(views_[view]); }
    /// A view that must be there.
    stage::Node& operator[](View view) const;
    /// Hides the other views. Nothing is drawn for a view until it is first seen.
    void show(View view) const;

    /// Null where the view or the child is missing.
    stage::Node* find(const career::DrawingChild& child) const;
    std::vector<stage::Node*> find(const career::DrawingChildren& children) const;

    // --- Variants, counted from 1 and held to those there are. Reading needs a view that shows the kind.

    int variant(PartCategory kind) const;
    int variantCount(PartCategory kind) const;
    void showVariant(PartCategory kind, int variant) const;
    void stepVariant(PartCategory kind, int steps) const { showVariant(kind, variant(kind) + steps); }

    // --- Paint

    /// Leaves the opacity of the tint and the underglow as it is.
    void paint(PaintCategory area, career::Rgb colour, int outlineShade = career::kCareerOutlineShade) const;
    double tintAlpha() const { return alphaOf(PaintCategory::Tint); }
    double glowAlpha() const { return alphaOf(PaintCategory::Glow); }
    void setTintAlpha(double alpha) const { setAlpha(PaintCategory::Tint, alpha); }
    void setGlowAlpha(double alpha) const { setAlpha(PaintCategory::Glow, alpha); }

    // --- Wheels and stance. adjusters.h has the steps that players take, with their limits.

    int rimColour() const;
    void showRimColour(int colour) const;
    int tireWidth() const;
    void showTireWidth(int width) const;
    /// Adds steps of 0.008 to the scale of the rims and of the tires.
    void resizeWheels(int rimSteps, int tireSteps) const;
    /// Turns the side view's rims and tires on, clockwise. The light on them stays where it is.
    void turnWheels(double degrees) const;
    /// The wheels as shown; needs the side view.
    career::RimSet rimSet() const;
    void fit(const career::RimSet& wheels) const;
    /// Moves all that is sprung down, decal layers included; a negative distance lifts it.
    void lowerBy(double distance) const;

    // --- Whole designs

    /// Variants, paint, opacities, ride height, camber and wheels.
    void dress(const career::PartsColours& design, int outlineShade = career::kCareerOutlineShade) const;
    /// Writes the ride height and the camber as shown into `design`.
    void storeStance(career::PartsColours& design) const;
    /// Writes all but the colours, which are never read back: variants, opacities, wheels and stance.
    void store(career::PartsColours& design) const;

    /// Registers both plates.
    void showPlate(const QString& text) const;
    /// Tiles `pattern` over whatever the pattern seats show already.
    void addSeatPattern(const QImage& pattern) const;

private:
    int frameOf(const career::DrawingChildren& children) const;
    void showFrame(const career::DrawingChildren& children, int frame) const;
    double alphaOf(PaintCategory overlay) const;
    void setAlpha(PaintCategory overlay, double alpha) const;

    career::PerView<stage::Ref<>> views_;
};

/// Empties `holder`, which may be any node, and gives it new stock drawings of a model, all visible. An unknown model
/// changes nothing and gives a car without views.
Car fillHolder(stage::Node& holder, int modelId, std::span<const View> views = career::kViews);
Car fillHolder(stage::Node& holder, int modelId, View view);

/// The colour that a model's stock drawings give its bodywork. Red for an unknown model.
career::Rgb factoryPaint(int modelId);

}  // namespace cars
