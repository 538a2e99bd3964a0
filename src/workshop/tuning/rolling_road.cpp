/*
 * Stands the car on two rollers and animates them. The constructor places the car, then strapDown
 * gives each tire of the front view a roller and a latch. setRolling starts or stops the turning,
 * which roll advances on every frame, while dynoCarMovement shifts the car separately. If no car
 * could be loaded there are no rollers or latches, so rolling has nothing to turn.
 */
#include "workshop/tuning/rolling_road.h"

#include "cars/generator/decals.h"
#include "cars/generator/generator.h"
#include "cars/standing.h"
#include "stage/clip.h"
#include "stage/svg.h"
#include "workshop/tuning/roller_art.h"

namespace workshop {
namespace {

constexpr QPointF kGround{744, 486};
constexpr double kScale = 0.64;
constexpr double kBodyTravel = 4;

/// Frame 1 stands still; the others go round.
void turn(stage::Node& piece) {
    piece.gotoFrame(piece.frame() == piece.frameCount() ? 2 : piece.frame() + 1);
}

}  // namespace

RollingRoad::RollingRoad(shell::GameRoot& root, const career::Career& career, int slot)
    : Actor("", root),
      bed_(add()),
      holder_(add("tuning_car")),
      car_(cars::loadGeneratedCar(career, slot, cars::CarDisplayTarget::Tuning, holder_)) {
    if (!car_) return;
    // Has to come before strapDown, which maps the tires through the holder's transform to place
    // the rollers.
    cars::stand(holder_, cars::View::Front, kGround, kScale);
    Node& view = holder_.childAt(0);
    // Compares the positions, so the latches go on the outer sides whichever tire is on the left;
    // -1 also mirrors the latch's picture.
    const double outwards = view["tiresl"].x() < view["tiresr"].x() ? -1 : 1;
    strapDown(view["tiresl"], "l", outwards);
    strapDown(view["tiresr"], "r", -outwards);
}

void RollingRoad::strapDown(stage::Node& tire, const std::string& side, double outwards) {
    const QRectF tread = tire.bounds();
    const double x = holder_.transform().map(tire.boundsInParent().center()).x();
    Node& roller = bed_.add("dyno_track" + side).moveTo(x, kGround.y());
    tracks_.push_back(&roller.add<stage::Flipbook>("tracks", kRollFrames, rollerPicture));

    // The tire keeps its own measure, whatever is hung on it.
    tire.setBounds(tread);
    Node& latch = tire.addPicture(stage::svg("workshop/latch"), "dyno_latch" + side);
    latches_.push_back(
        &latch.moveTo(tread.center().x() + outwards * tread.width() / 2, tread.bottom()).setScale(outwards, 1));
}

void RollingRoad::setRolling(bool rolling) {
    // The last run is stopped and cleared even when starting, so a second start cannot leave two
    // timers or two layers of blur.
    rolling_.disconnect();
    for (Node* blur : std::exchange(blurs_, {})) blur->remove();
    for (Node* tracks : tracks_) tracks->gotoFrame(rolling ? 2 : 1);
    if (!rolling) return;

    for (Node* latch : latches_) {
        Node& tire = *latch->parent();
        const auto pictureOf = [tread = tire.bounds()](int frame) { return treadBlurPicture(tread, frame); };
        // Inserted at the latch's index, so the blur comes just before the latch among the tire's
        // children.
        blurs_.push_back(
            &tire.insert(latch->index(), std::make_unique<stage::Flipbook>("tireMovement", kRollFrames, pictureOf)));
    }
    rolling_ = clock().everyFrame([this] { roll(); });
}

void RollingRoad::roll() {
    for (Node* tracks : tracks_) turn(*tracks);
    for (Node* blur : blurs_) turn(*blur);
}

void RollingRoad::dynoCarMovement(bool accelerating) {
    // A repeated call has to do nothing, as the shifts add up: two in a row would move the car by
    // 8 instead of 4, and a single call back would not undo them.
    if (std::exchange(accelerating_, accelerating) == accelerating) return;
    const double underPower = car_.has(cars::View::Front) ? -kBodyTravel : kBodyTravel;
    car_.lowerBy(accelerating ? underPower : -underPower);
    cars::createCarMasks(car_);
}

}  // namespace workshop
