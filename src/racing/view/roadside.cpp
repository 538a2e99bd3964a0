/*
 * Makes an endless roadside from two strips that scroll together and jump back when the second
 * runs out. drawAt fills each strip with three stretches, and each stretch holds one frame for
 * each entry of kBlurs. scroll moves the strips, remembers the velocity and lets showBlur choose
 * the frame. drawAt ends with showBlur too, so that a redraw in mid-race keeps the blur of the
 * current speed.
 */
#include "racing/view/roadside.h"

#include "racing/view/race_textures.h"
#include "stage/parallel.h"
#include "stage/stage.h"
#include "stage/svg.h"

namespace racing {
namespace {

constexpr QPointF kStart{-88, 190};
constexpr double kStartLineX = 790;
/// A strip is three stretches as wide as the stage. The last is the first again, which hides the jump of a wrap.
constexpr double kStripWidth = 3 * stage::kWidth;
constexpr double kOverlap = 10;

// Must ascend and begin with 0: showBlur counts the entries reached and uses the count as a frame
// number, so at rest it is 1.
constexpr std::array kBlurs{0.0, 8.0, 22.0, 44.0};
/// The share of a frame's travel that shows as blur.
constexpr double kExposure = 0.4;

}  // namespace

Roadside::Roadside()
    : Node("roadside"),
      sidewalk1_(add("sidewalk1").moveTo(kStart)),
      sidewalk2_(add("sidewalk2").moveTo(kStart + QPointF(kStripWidth, 0))),
      startLine_(addPicture(stage::svg("race/start-line"), "startLine").setX(kStartLineX)) {}

void Roadside::drawAt(double scale, const std::function<void()>& meanwhile) {
    const std::array drawings{stage::svg("race/roadside-palms"), stage::svg("race/roadside-signs")};
    std::array<std::vector<stage::Texture>, drawings.size()> textures;
    stage::inParallel(
        drawings.size(), [&](std::size_t i) { textures[i] = roadsideTextures(*drawings[i], kBlurs, scale); },
        meanwhile);

    const auto& [palms, signs] = textures;
    for (Node* strip : {&sidewalk1_, &sidewalk2_}) {
        strip->clear();
        for (const auto* stretch : {&palms, &signs, &palms}) {
            // The child count is the place of the next stretch: 0, 1, then 2 stage widths along.
            // The negative y cancels the strip's own offset.
            const QPointF corner(strip->childCount() * stage::kWidth, -kStart.y());
            strip->add<stage::Sprite>("stretch", *stretch, stage::Sizing::Stretched).moveTo(corner);
        }
    }
    showBlur();
}

void Roadside::scroll(double velocity) {
    // The start line is a child as well and moves along, but the wrap below leaves it alone, so it
    // passes only once.
    for (const auto& piece : children()) piece->setX(piece->x() - velocity);
    // True once the second strip's right end comes inside the stage. Its last stretch has the same
    // drawing as the first stretch of strip 1, which takes its place.
    if (sidewalk2_.x() + kStripWidth < stage::kWidth) {
        sidewalk1_.setX(0);
        sidewalk2_.setX(kStripWidth - kOverlap);
    }
    velocity_ = velocity;
    showBlur();
}

void Roadside::showBlur() {
    // At velocity 60 the blur is 24 units, which reaches 0, 8 and 22, so frame 3 is shown.
    const auto level = std::ranges::count_if(kBlurs, [this](double blur) { return blur <= velocity_ * kExposure; });
    for (const Node* strip : {&sidewalk1_, &sidewalk2_}) {
        for (const auto& stretch : strip->children()) stretch->gotoFrame(static_cast<int>(level));
    }
}

}  // namespace racing
