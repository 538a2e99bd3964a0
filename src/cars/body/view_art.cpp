/*
 * Makes and shares the pictures of one car seen from one side. A request for art goes through a
 * table of weak pointers, so art that is still held somewhere is found again instead of being
 * drawn twice. Each ViewArt builds its body at once, its coachwork on first need, and each part or
 * fixture on first request, after which the stored picture is returned.
 */
#include "cars/body/view_art.h"

#include "cars/body/end_body.h"
#include "cars/body/glazing.h"
#include "cars/body/parts.h"
#include "cars/body/scenery.h"
#include "cars/paint/recent.h"

namespace cars {
namespace {

/// The largest home's cars from every side, and a little more.
constexpr std::size_t kViewsKept = 18;

std::unique_ptr<const Body> bodyOf(const Blueprint& car, View view) {
    if (view == View::Side) return std::make_unique<SideBody>(car);
    return std::make_unique<EndBody>(car, view);
}

}  // namespace

// Art is keyed by the blueprint's address, so a blueprint must stay in place while its art is in
// use.
std::shared_ptr<ViewArt> ViewArt::of(const Blueprint& car, View view, Reuse reuse) {
    using Id = std::pair<const Blueprint*, View>;
    static Recent<Id, ViewArt> recent(kViewsKept);
    static std::map<Id, std::weak_ptr<ViewArt>> alive;
    const Id id(&car, view);
    std::shared_ptr<ViewArt> art = alive[id].lock();
    if (!art) alive[id] = art = std::make_shared<ViewArt>(car, view);
    // Only likely reuse enters the recent list, which keeps art alive by itself. Other art dies
    // with its last holder.
    return reuse == Reuse::Likely ? recent.get(id, [&] { return art; }) : art;
}

ViewArt::ViewArt(const Blueprint& car, View view) : body_(bodyOf(car, view)) {}

const Coachwork& ViewArt::coachwork() {
    return coachwork_ ? *coachwork_ : coachwork_.emplace(*body_);
}

PartPictures ViewArt::finished(Part part) {
    return picturesOf(std::move(part), coachwork().surface(), body_->car.paint);
}

// The reference stays valid as more parts are added, since a std::map does not move its entries.
// The part is drawn before its entry is created, so a throw leaves no empty one behind.
const PartPictures& ViewArt::part(PartCategory kind, int variant) {
    const std::pair id(kind, variant);
    if (const auto found = parts_.find(id); found != parts_.end()) return found->second;
    return parts_[id] = finished(drawPart(coachwork(), kind, variant));
}

stage::PicturePtr ViewArt::fixture(Fixture which) {
    if (const auto found = fixtures_.find(which); found != fixtures_.end()) return found->second;
    return fixtures_[which] = draw(which);
}

// The two linings need a side view; on an end view their cast throws std::bad_cast.
stage::PicturePtr ViewArt::draw(Fixture which) {
    switch (which) {
        case Fixture::Shadow: return groundShadow(*body_).picture();
        case Fixture::Glow: return underglow(*body_).picture();
        case Fixture::Interior: return interior(coachwork()).picture();
        case Fixture::Scuttle: return scuttle(coachwork()).picture();
        case Fixture::Glazing: return glazing(coachwork()).picture();
        case Fixture::Trim: return finished(coachwork().trim()).finish;
        case Fixture::FrontLining: return archLining(dynamic_cast<const SideBody&>(*body_), Axle::Front).picture();
        case Fixture::RearLining: return archLining(dynamic_cast<const SideBody&>(*body_), Axle::Rear).picture();
    }
    return nullptr;
}

}  // namespace cars
