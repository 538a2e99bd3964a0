#include "cars/assembly/assembly.h"
#include "cars/body/side_body.h"
#include "cars/fittings/surfaces.h"

namespace cars {
namespace {

constexpr double kPipeRadius = 36;
/// In radii of the pipe, from its mouth: the collar that a tip leaves a deep bumper through.
constexpr QRectF kCollar(2.3, -1.75, 2, 3.5);

Point mouthOf(const SideBody& body) {
    const double tail = body.outline().boundingRect().left();
    const double y = crossY(body.outline(), tail + 220 * body.mm).high - 8 * body.mm;
    const double x = mix(tail, crossX(body.outline(), y - 60 * body.mm).low, 0.4);
    return {std::max(x, 3 * kPipeRadius * body.mm + 1), y};
}

stage::PicturePtr collar() {
    static const stage::PicturePtr picture = [] {
        Sketch sketch;
        sketch.add(box(kCollar, 0.9), downward(kCollar, {{0, rgb(0x050506)}, {0.8, rgb(kRubber)}, {1, rgb(0x4a4f57)}}));
        return sketch.picture();
    }();
    return picture;
}

class SideExhaust final : public stage::Node {
public:
    explicit SideExhaust(double radius)
        : Node("exhaust"),
          radius_(radius),
          collar_(addPicture(collar(), "collar").setScale(radius).hide()),
          pipe_(adopt(makeSideExhaust("pipe", radius))) {
        setFrameCount(pipe_.frameCount());
    }

    /// Leaves only the tip, in a collar.
    void letThrough(bool through) {
        const QRectF tip(QPointF(-4, -4) * radius_, QPointF(kCollar.center().x(), 4) * radius_);
        collar_.setVisible(through);
        pipe_.setClip(through ? std::optional(tip) : std::nullopt);
    }

protected:
    void showFrame(int frame) override { pipe_.gotoFrame(frame); }

private:
    double radius_;
    stage::Node& collar_;
    stage::Node& pipe_;
};

/// The exhaust hangs under the stock bumper. A kit is deeper and would hide it, so the tip comes out through the kit.
class SideBumper final : public BodyPanel {
public:
    SideBumper(const ArtPtr& art, SideExhaust& exhaust)
        : BodyPanel(art, PartCategory::RearBumper), exhaust_(&exhaust) {}

protected:
    void showFrame(int frame) override {
        BodyPanel::showFrame(frame);
        if (!exhaust_) return;
        const bool kit = frame != career::kStockVariant;
        exhaust_->letThrough(kit);
        if (kit != (exhaust_->index() > index())) exhaust_->setIndex(index());
    }

private:
    stage::Ref<SideExhaust> exhaust_;
};

}  // namespace

void addRearBumperAndExhaust(stage::Node& view, const ArtPtr& art) {
    const auto& body = dynamic_cast<const SideBody&>(art->body());
    auto& exhaust = view.add<SideExhaust>(kPipeRadius * body.mm);
    exhaust.moveTo(mouthOf(body));
    view.add<SideBumper>(art, exhaust);
}

}  // namespace cars
