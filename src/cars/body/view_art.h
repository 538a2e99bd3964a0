#pragma once

#include "cars/body/coachwork.h"

namespace cars {

/// The pictures of one view of one model. Each is made when it is first asked for, and shared by every drawing.
class ViewArt {
public:
    /// The art of the views last used is kept; older art lives only as long as a drawing holds it.
    static std::shared_ptr<ViewArt> of(const Blueprint& car, View view, Reuse reuse);

    ViewArt(const Blueprint& car, View view);

    const Body& body() const { return *body_; }
    const PartPictures& part(PartCategory kind, int variant);

    enum class Fixture { Shadow, Glow, Interior, Scuttle, Glazing, Trim, FrontLining, RearLining };
    stage::PicturePtr fixture(Fixture which);

private:
    const Coachwork& coachwork();
    stage::PicturePtr draw(Fixture which);
    PartPictures finished(Part part);

    std::unique_ptr<const Body> body_;
    std::optional<Coachwork> coachwork_;
    std::map<std::pair<PartCategory, int>, PartPictures> parts_;
    std::map<Fixture, stage::PicturePtr> fixtures_;
};

}  // namespace cars
