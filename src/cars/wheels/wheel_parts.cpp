#include "cars/wheels/wheel_parts.h"

#include "career/tables/paint_areas.h"
#include "cars/paint/fitting.h"
#include "cars/wheels/wheel_art.h"

namespace cars {
namespace {

using career::PaintCategory;

constexpr double kLight = -15;
/// A turning wheel is sketched anew for each step of this many degrees.
constexpr int kLightStep = 15;
/// The origin of a spring lies this far above the hub, which decides how far the body may be raised.
constexpr double kSpringMount = 85;
/// The calipers sit on the side of each rotor that faces the middle of the car.
constexpr double kCaliperAngle = 84;

QColor stockPaint(PaintCategory area) {
    return career::paintArea(area).stock.toColor();
}

QRectF square(double radius) {
    return {-radius, -radius, 2 * radius, 2 * radius};
}

/// Where the light comes from as a turned wheel sees it, so that its highlights stay on top.
double lightOn(const stage::Node& wheel) {
    const int turned = qRound(wheel.rotation() / kLightStep) * kLightStep % 360;
    return kLight - (turned + 360) % 360;
}

stage::PicturePtr rimPicture(const stage::Node& rim, const WheelFit& fit) {
    const int style = rim.frame();
    const int frame = rim["rimcolour"].frame();
    const RimColour colour = frame == 1 ? RimColour{fit.stockColour} : customRimColour(frame);
    const double light = lightOn(rim);
    const auto sketch = [&] {
        return sketchRim(style == 1 ? stockRimDesign(fit.stockDesign) : customRimDesign(style), colour, light);
    };
    const int design = style == 1 ? -fit.stockDesign : style;
    return sharedArt(artKey("rim", design, frame, colour.colour.rgb(), light), sketch).details;
}

/// A node with frames that draws nothing itself and measures the same in all of them.
std::unique_ptr<stage::Node> makeWheelPart(std::string name, int frames, double radius) {
    auto part = std::make_unique<LivePicture>(
        std::move(name), [] { return nullptr; }, frames);
    part->setBounds(square(radius));
    return part;
}

/// A strut that stretches from the hub up to the top of the wheel arch, wherever the ride height has put that.
class Spring : public Fitting {
public:
    Spring(std::string name, double scale, double archRadius, stage::Node* lining)
        : Fitting(std::move(name),
                  {artKey("spring"), kSpringVariants, sketchSpring, scale, stockPaint(PaintCategory::Springs)}),
          lining_(lining),
          restingArch_(archRadius + (lining ? lining->y() : 0)) {}

    stage::PicturePtr picture() const override {
        const double reach = std::max(restingArch_ - (lining_ ? lining_->y() : 0), 1.0);
        for (const auto& layer : children()) {
            layer->setY(kSpringMount - reach).setScale(layer->scaleX(), reach / kSpringLength);
        }
        return nullptr;
    }

private:
    stage::Ref<> lining_;
    double restingArch_;
};

}  // namespace

void addWheel(stage::Node& view, Axle axle, QPointF hub, const WheelFit& fit, double archRadius) {
    const auto named = [axle](const char* part) { return std::string(part) + (axle == Axle::Front ? 'f' : 'r'); };
    const double scale = fit.rimRadius / kWheelRadius;
    const double grip = axle == Axle::Front ? -kCaliperAngle : kCaliperAngle;
    const auto caliper = [grip](int variant) { return sketchCaliper(variant, grip); };

    view.add<Spring>(named("springs"), scale, archRadius, view.find(named("lining")))
        .moveTo(hub.x(), hub.y() - kSpringMount);
    view.add<Fitting>(named("rotors"), Fitting::Spec{artKey("rotor"), kRotorVariants, sketchRotor, scale}).moveTo(hub);
    view.add<Fitting>(named("calipers"), Fitting::Spec{artKey("caliper", grip), kCaliperVariants, caliper, scale,
                                                       stockPaint(PaintCategory::Calipers)})
        .moveTo(hub);
    view.adopt(makeSideTyre(named("tires"), fit)).moveTo(hub);
    view.adopt(makeRim(named("rims"), fit)).moveTo(hub);
}

std::unique_ptr<stage::Node> makeRim(std::string name, const WheelFit& fit) {
    const double scale = fit.rimRadius / kWheelRadius;
    auto rim = makeWheelPart(std::move(name), kRimStyles, fit.rimRadius);
    const auto face = [&rim = *rim, fit] { return rimPicture(rim, fit); };
    rim->add<LivePicture>("rimcolour", face, kRimColours).setScale(scale);
    rim->add<Fitting>("lugs",
                      Fitting::Spec{artKey("lugs"), kLugVariants, sketchLugs, scale, stockPaint(PaintCategory::Lugs)});
    return rim;
}

std::unique_ptr<stage::Node> makeSideTyre(std::string name, const WheelFit& fit) {
    auto tyre = makeWheelPart(std::move(name), kSideTyres, fit.tyreRadius);
    const double bead = std::round(kWheelRadius * fit.rimRadius / fit.tyreRadius);
    const auto rubber = [&tyre = *tyre, bead, offroad = fit.offroad] {
        const double light = lightOn(tyre);
        const auto sketch = [&] { return sketchSideTyre(tyre.frame(), bead, offroad, light); };
        return sharedArt(artKey("side tyre", tyre.frame(), bead, offroad, light), sketch).details;
    };
    tyre->add<LivePicture>("rubber", rubber).setScale(fit.tyreRadius / kWheelRadius);
    return tyre;
}

std::unique_ptr<stage::Node> makeEndTyre(std::string name, Flank flank, QSizeF size, bool offroad) {
    const auto sketch = [size, offroad](int width) { return sketchEndTyre(width, size, offroad); };
    const std::size_t key = artKey("end tyre", size.width(), size.height(), offroad);
    auto tyre = std::make_unique<Fitting>(std::move(name), Fitting::Spec{key, kTyreWidths, sketch});
    if (flank == Flank::Right) tyre->childAt(0).setScale(-1, 1);
    return tyre;
}

}  // namespace cars
