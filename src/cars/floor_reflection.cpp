#include "cars/floor_reflection.h"

#include "cars/car_view.h"
#include "cars/paint/brushes.h"

namespace cars {
namespace {

/// How much of a car's height shows in the floor.
constexpr double kDepth = 120;

void placeLike(stage::Node& node, const stage::Node& model) {
    node.moveTo(model.position()).setScale(model.scaleX(), model.scaleY()).setRotation(model.rotation());
    node.setAlpha(model.alpha()).setColour(model.colour());
}

stage::PicturePtr fade() {
    const QRectF area(kViewBox.left(), -kDepth, kViewBox.width(), kDepth);
    static const auto picture = stage::filled(area, downward(area, {{0, black(0)}, {0.55, black(0.3)}, {1, black(1)}}));
    return picture;
}

/// Draws the first visible view of a holder.
class ShownView : public stage::Node {
public:
    explicit ShownView(stage::Node& holder) : holder_(&holder) {}

    const CarView* echoed() const override {
        if (!holder_ || !holder_->visible()) return nullptr;
        for (const auto& child : holder_->children()) {
            if (const auto* view = dynamic_cast<const CarView*>(child.get()); view && view->visible()) return view;
        }
        return nullptr;
    }

private:
    stage::Ref<> holder_;
};

class FloorReflection : public stage::Node {
public:
    FloorReflection(stage::Node& holder, double strength)
        : Node("reflection"),
          asHolder_(add()),
          asView_(asHolder_.add()),
          floor_(asView_.add()),
          image_(floor_.add<ShownView>(holder)) {
        setTouchable(stage::Touchable::No);
        floor_.setScale(1, -1).setAlpha(strength).setClip(fade()->bounds());
        floor_.setMask(&floor_.addPicture(fade()));
    }

    /// Asked just before the children are painted, which is the moment to catch up with the car.
    stage::PicturePtr picture() const override {
        if (const CarView* view = image_.echoed()) {
            placeLike(asHolder_, *view->parent());
            placeLike(asView_, *view);
            floor_.setY(groundY(view->view()));
            image_.setY(-groundY(view->view()));
        }
        return nullptr;
    }

private:
    stage::Node& asHolder_;
    stage::Node& asView_;
    stage::Node& floor_;
    ShownView& image_;
};

}  // namespace

stage::Node& addFloorReflection(stage::Node& holder, double strength) {
    return holder.parent()->insert(holder.index(), std::make_unique<FloorReflection>(holder, strength));
}

}  // namespace cars
