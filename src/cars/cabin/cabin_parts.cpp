/*
 * Turns the cabin's sketches into scene nodes. Each maker wraps a sketch function in a Fitting,
 * together with a key for its art, the number of variants and the scale from millimetres to view
 * units. Seats also receive the stock paint of their upholstery area, and a front seat adds a
 * canvas for a custom pattern and a seated figure.
 */
#include "cars/cabin/cabin_parts.h"

#include "career/tables/paint_areas.h"
#include "cars/cabin/cabin_art.h"
#include "cars/figures/figure.h"
#include "cars/paint/fitting.h"
#include "stage/canvas.h"

namespace cars {
namespace {

constexpr double kHeadHeight = 240;
/// The pattern's corner on the seat, and the millimetres that one of its pixels covers.
constexpr QPointF kPatternCorner{-335, -112};
// With the corner at -335, pixel 100 of the pattern lands on x = 0.
constexpr double kPatternScale = 3.35;

Fitting::Spec upholstered(Fitting::Spec spec, career::PaintCategory area) {
    spec.stockPaint = career::paintArea(area).stock.toColor();
    return spec;
}

// The canvas and the figure are child nodes added on top of what Fitting builds, so their place
// among the children decides what covers them.
class Seat : public Fitting {
public:
    Seat(std::string name, View view, double scale)
        : Fitting(std::move(name), upholstered({artKey("seat", view), kFrontSeats,
                                                [view](int variant) { return sketchSeat(variant, view); }, scale},
                                               career::PaintCategory::FrontSeats)),
          pattern_(add<stage::Canvas>("custompattern")) {
        // Takes the index of the details layer, so the pattern lies below the details and not over
        // them.
        pattern_.setIndex((*this)["details"].index());
        pattern_.moveTo(kPatternCorner * scale).setScale(kPatternScale * scale).hide();
        // The mask uses the fill of the seat's art, which keeps the pattern within the upholstery.
        pattern_.setMask(&addLayer("upholstery", &Art::fill));

        SeatedFigure& figure = add<SeatedFigure>(view).sitAt({}, kHeadHeight * scale);
        // From behind, the seat hides the person, so the figure goes to the very back.
        if (view == View::Rear) figure.setIndex(0);
    }

protected:
    // The pattern is hidden from the start and shows only while the seat is on its pattern frame.
    void showFrame(int frame) override { pattern_.setVisible(frame == kPatternSeat); }

private:
    stage::Canvas& pattern_;
};

Sketch sketchSteeringWheel(View view) {
    constexpr double kRadius = 168;
    constexpr double kGrip = 34;
    const bool side = view == View::Side;
    // Seen edge-on the rim is a straight line through the centre, as 20 and 200 degrees are
    // opposite each other. From an end it is an oval slightly lower than it is wide.
    const Path rim = side ? segment(polar(kRadius, 20), polar(kRadius, 200)) : area(oval({}, kRadius, kRadius * 0.94));
    Sketch sketch;
    sketch.add(side ? segment({}, polar(200, 110)) : stroke(Line{{-kRadius, 0}, {0, 25}, {kRadius, 0}}), rgb(0x17191d),
               52);
    sketch.add(disc({0, 15}, side ? 42 : 66), rgb(0x22252b));
    // Added last, so that the rim covers the ends of the spokes.
    sketch.add(rim, rgb(0x15171a), kGrip).with(rim.translated(-4, -9), white(0.22), 8);
    return sketch;
}

}  // namespace

std::unique_ptr<stage::Node> makeSeat(std::string name, View view, double unitsPerMm) {
    return std::make_unique<Seat>(std::move(name), view, unitsPerMm);
}

// The width is part of the art's key because the sketch depends on it. A width of 0 gives the
// two-seater's bulkhead.
std::unique_ptr<stage::Node> makeBackSeat(std::string name, View view, double unitsPerMm, double widthMm) {
    const auto sketch = [view, widthMm](int variant) { return sketchBackSeat(variant, view, widthMm); };
    return std::make_unique<Fitting>(std::move(name),
                                     upholstered({artKey("back seat", view, widthMm), kBackSeats, sketch, unitsPerMm},
                                                 career::PaintCategory::Backseat));
}

std::unique_ptr<stage::Node> makeRearViewMirror(std::string name, View view, double unitsPerMm) {
    const auto sketch = [view](int variant) { return sketchRearViewMirror(variant, view); };
    return std::make_unique<Fitting>(std::move(name),
                                     Fitting::Spec{artKey("mirror", view), kMirrorCharms, sketch, unitsPerMm});
}

std::unique_ptr<stage::Node> makeSteeringWheel(View view, double unitsPerMm) {
    // There is one variant, so its number is ignored.
    const auto sketch = [view](int) { return sketchSteeringWheel(view); };
    return std::make_unique<Fitting>("steering", Fitting::Spec{artKey("steering", view), 1, sketch, unitsPerMm});
}

}  // namespace cars
