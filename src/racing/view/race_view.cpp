/*
 * Shows the race on a sprite layer by reading RaceVars on each frame. The constructor draws the
 * textures and sprites and then subscribes animate, which moves everything relative to the
 * player's car. Each Lane keeps its car's textures as children of a holder with one visible at a
 * time, and turning the wheels means showing the next. A resize leads back to
 * generateRaceTextures, which fills the same holders again.
 */
#include "racing/view/race_view.h"

#include <future>

#include "cars/view.h"
#include "racing/view/race_textures.h"
#include "stage/render/raster_cache.h"
#include "stage/sprites/atlas.h"
#include "stage/svg.h"

namespace racing {
namespace {

constexpr double kFarLane = -15;
constexpr double kNearLane = 5;
constexpr const char* kSmokeAtlas = "race/smoke";
constexpr double kSmokeFramesPerSecond = 20;
/// Smoke and streaks are soft, so they are drawn at one scale for every display.
constexpr double kSmokeScale = 2;
constexpr double kBlurScale = 1;
constexpr QColor kSoot{178, 170, 170};
// Wheel smoke is started only below this speed, that is, while the wheels spin and the car hardly
// moves.
constexpr double kSpinBelowSpeed = 0.25;
/// While a window is being dragged to its size, the old textures are stretched.
constexpr base::Millis kResizeRest = 200ms;

// Called while roadside_ is initialised, so the street enters the layer before the roadside, the
// opponent and the player. That order follows the declaration of the members, so moving them in
// the header changes it.
stage::Node& addStreet(stage::Node& view) {
    view.addPicture(stage::svg("race/street"), "raceBG");
    return view;
}

/// Begins to draw a soft picture on another thread.
std::future<stage::Texture> drawMeanwhile(const QString& name, double scale) {
    // The picture is fetched on the calling thread and kept by the lambda, so only the drawing
    // itself happens elsewhere.
    return std::async(std::launch::async, [picture = stage::svg(name), scale] {
        return stage::Texture::of(*picture, picture->bounds().size(), scale);
    });
}

}  // namespace

RaceView::RaceView(stage::Stage& stage, const RaceVars& vars, base::Random& random, std::unique_ptr<stage::Node> player,
                   std::unique_ptr<stage::Node> opponent)
    : vars_(vars),
      random_(random),
      layer_(stage),
      roadside_(addStreet(layer_.root()).add<Roadside>()),
      opponent_{std::move(opponent), layer_.root().add("oppTexture").setY(kFarLane)},
      player_{std::move(player), layer_.root().add("carTexture").setY(kNearLane)} {
    // Both soft pictures are started before the long work of generateRaceTextures, so they are
    // drawn alongside it. The get() calls below wait for whatever is unfinished, and each future
    // can be read only once.
    auto streaks = drawMeanwhile("race/nitrous", kBlurScale);
    auto smoke = drawMeanwhile(kSmokeAtlas, kSmokeScale);
    generateRaceTextures();
    nosBlur_ = &layer_.root().add<stage::Sprite>("nosBlur", streaks.get(), stage::Sizing::Stretched);
    nosBlur_->setPivot(stage::kArea.center()).moveTo(stage::kArea.center()).hide();
    addSmoke(stage::Atlas::embedded(kSmokeAtlas, smoke.get()).frames("engineSmoke_"));

    connections_ += stage.clock().everyFrame([this] { animate(); });
    connections_ += stage.resized.connect(
        [this, &stage] { redraw_ = stage.clock().after(kResizeRest, [this] { generateRaceTextures(); }); });
}

void RaceView::addSmoke(const std::vector<stage::Texture>& frames) {
    const auto addPlume = [&](const char* name, QSizeF growth) {
        // All plumes share the same frames. The growth is added to a frame's own size, and a plume
        // stays hidden until animate shows it.
        auto& plume = layer_.root().add<stage::SpriteAnimation>(name, frames, kSmokeFramesPerSecond);
        plume.setSize(frames.front().size + growth).hide();
        return &plume;
    };
    const QSizeF car = cars::kViewBox.size();

    smokeMC_ = addPlume("smokeMC", {400, 400});
    smokeMC_->setColour(stage::ColourTransform::lit(kSoot));
    smokeMC_->moveTo(car.width() - smokeMC_->width() + 150, kNearLane - smokeMC_->height() / 2.75);

    wheelsmokeMC_ = addPlume("wheelsmokeMC", {250, 200});
    wheelsmokeMC_->setPivot({0, wheelsmokeMC_->height() / 2}).moveTo(-50, car.height() + 75);
    // Wheel smoke vanishes at the end of its run and can be started again. Engine smoke has no
    // such listener, so once shown it stays.
    wheelsmokeMC_->completed.listen([this] { wheelsmokeMC_->hide(); });
}

void RaceView::generateRaceTextures() {
    const double scale = layer_.pixelScale();
    // Does nothing if the scale is the one last drawn, as after a resize that leaves it unchanged.
    // drawnScale_ starts at 0, so the first call draws.
    if (std::exchange(drawnScale_, scale) == scale) return;
    roadside_.drawAt(scale, [&] {
        opponent_.drawAt(scale);
        player_.drawAt(scale);
    });
}

void RaceView::animate() {
    if (!vars_.engineStarted) return;
    animateBlur();
    if (vars_.engineBlown) {
        smokeMC_->show();
        smokeMC_->play();
    }
    if (vars_.wheelSmoke && vars_.velocity < kSpinBelowSpeed) {
        wheelsmokeMC_->show();
        wheelsmokeMC_->play();
    }
    player_.turnWheels(vars_.velocity);
    // Without a drawing, drawAt leaves the holder empty, and turnWheels would find no visible
    // child to step on from.
    if (opponent_.drawing) {
        opponent_.turnWheels(vars_.opponent_velocity);
        // The player's car is the fixed point, so only the difference shows: at 12 against the
        // player's 10, the opponent gains 2 units a frame.
        opponent_.holder.setX(opponent_.holder.x() + vars_.opponent_velocity - vars_.velocity);
    }
    roadside_.scroll(vars_.velocity);
}

void RaceView::animateBlur() {
    nosBlur_->setVisible(vars_.nos);
    if (!vars_.nos) return;
    // It shudders and creeps outwards, and never bares an edge of the stage.
    const auto shudder = [this](double size, double least) { return std::max(size + random_.pick(-5, 9), least); };
    nosBlur_->setWidth(shudder(nosBlur_->width(), stage::kWidth));
    nosBlur_->setHeight(shudder(nosBlur_->height(), stage::kHeight));
}

void RaceView::Lane::drawAt(double scale) const {
    if (!drawing) return;
    // The old textures must go first: the names and the choice of the visible one come from the
    // child count, which has to start at 0.
    holder.clear();
    std::vector<stage::Texture> textures;
    stage::RasterCache::shared().keepingNothingOf([&] { textures = carTextures(*drawing, scale); });
    for (stage::Texture& texture : textures) {
        const int number = holder.childCount() + 1;
        holder.add<stage::Sprite>(holder.name() + std::to_string(number), std::move(texture), stage::Sizing::Stretched)
            .setVisible(number == 1);
    }
}

void RaceView::Lane::turnWheels(double velocity) const {
    if (velocity <= 0) return;
    // Relies on one child being visible, as drawAt leaves it; with none, this would dereference
    // the end iterator.
    stage::Node& shown = **std::ranges::find_if(holder.children(), &stage::Node::visible);
    // Steps on by one texture a frame at any speed above 0, and from the last of four, index 3,
    // back to index 0.
    holder.childAt((shown.hide().index() + 1) % holder.childCount()).show();
}

}  // namespace racing
