#pragma once

#include "cars/body/view_art.h"
#include "stage/clip.h"

namespace cars {

using ArtPtr = std::shared_ptr<ViewArt>;

/// A bodywork panel: its frames are its variants, and it holds `fill`, `outline` and the `finish` above them.
class BodyPanel : public stage::Node {
public:
    BodyPanel(const ArtPtr& art, PartCategory kind);

protected:
    void showFrame(int frame) override;

private:
    std::array<stage::Node*, 3> coats_{};
};

/// A front or rear bumper seen end on. It carries the `plate` and, at the rear, the tailpipes.
class Bumper final : public BodyPanel {
public:
    Bumper(const ArtPtr& art, PartCategory kind);

protected:
    void showFrame(int frame) override;

private:
    void arrange();
    void arrangeOutlets(const Design& design);

    ArtPtr art_;
    PartCategory kind_;
};

/// A part that takes no paint of its own: lamps and tint.
std::unique_ptr<stage::Node> makePlainPart(const ArtPtr& art, PartCategory kind);
std::unique_ptr<stage::Node> makeFixture(std::string name, const ArtPtr& art, ViewArt::Fixture which);

/// A number plate about its centre. Frame 1 is a car that has none, frame 2 shows `plateText`.
std::unique_ptr<stage::Node> makePlate(View view);

/// Hidden at first. It stays where it is when the body is lowered, but its light follows `headlights`.
std::unique_ptr<stage::Node> makeBeam(std::string name, const ArtPtr& art, int flank, stage::Node& headlights);

}  // namespace cars
