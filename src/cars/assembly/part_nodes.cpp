/*
 * Makes the nodes that show a part's artwork. Parts with variants are flipbooks that ask the
 * shared ViewArt for the picture of a frame, so frame numbers and variant numbers are the same
 * thing. A painted panel stacks three such flipbooks and turns them together, while a plain part
 * needs only its finish.
 */
#include "cars/assembly/part_nodes.h"

#include "cars/body/parts.h"
#include "cars/body/scenery.h"

namespace cars {
namespace {

std::string nameOf(PartCategory kind) {
    return std::string(career::partKind(kind).children.probe().path);
}

// `coat` picks which of a part's pictures the flipbook shows. The lambda copies the shared
// pointer, so the art lives at least as long as the node.
std::unique_ptr<stage::Node> makeCoat(std::string name, const ArtPtr& art, PartCategory kind,
                                      stage::PicturePtr PartPictures::*coat) {
    return std::make_unique<stage::Flipbook>(std::move(name), variantCount(kind, art->body().car),
                                             [=](int variant) { return art->part(kind, variant).*coat; });
}

class Beam final : public stage::Node {
public:
    Beam(std::string name, ArtPtr art, int flank, stage::Node& headlights)
        : Node(std::move(name)), art_(std::move(art)), flank_(flank), headlights_(&headlights) {
        hide();
    }

    // Redraws the light only when the headlights' y has changed since the last call; moving them
    // from 0 to 5 causes one redraw. If the headlights are gone, the light is drawn as for a drop
    // of 0.
    stage::PicturePtr picture() const override {
        const double drop = headlights_ ? headlights_->y() : 0;
        if (!light_ || drop != drop_) light_ = headlightBeam(art_->body(), flank_, drop).picture();
        drop_ = drop;
        return light_;
    }

private:
    ArtPtr art_;
    int flank_;
    stage::Ref<> headlights_;
    mutable stage::PicturePtr light_;
    mutable double drop_ = 0;
};

}  // namespace

BodyPanel::BodyPanel(const ArtPtr& art, PartCategory kind) : Node(nameOf(kind)) {
    // Added from back to front: paint, then outline, then finish.
    coats_ = {&adopt(makeCoat("fill", art, kind, &PartPictures::fill)),
              &adopt(makeCoat("outline", art, kind, &PartPictures::outline)),
              &adopt(makeCoat("finish", art, kind, &PartPictures::finish))};
    // All three coats have the same count, since it depends only on the kind and the car.
    setFrameCount(coats_.front()->frameCount());
}

void BodyPanel::showFrame(int frame) {
    for (stage::Node* coat : coats_) coat->gotoFrame(frame);
}

std::unique_ptr<stage::Node> makePlainPart(const ArtPtr& art, PartCategory kind) {
    return makeCoat(nameOf(kind), art, kind, &PartPictures::finish);
}

std::unique_ptr<stage::Node> makeFixture(std::string name, const ArtPtr& art, ViewArt::Fixture which) {
    return std::make_unique<stage::Flipbook>(std::move(name), 1, [=](int) { return art->fixture(which); });
}

std::unique_ptr<stage::Node> makeBeam(std::string name, const ArtPtr& art, int flank, stage::Node& headlights) {
    return std::make_unique<Beam>(std::move(name), art, flank, headlights);
}

}  // namespace cars
