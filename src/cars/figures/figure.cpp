#include "cars/figures/figure.h"

#include "cars/figures/feature_drawing.h"
#include "cars/figures/wardrobe.h"

namespace cars {
namespace {

using career::Feature;
using career::Gender;
using career::View;

enum class Worn { Never, ByMen, ByWomen, Always };

struct Child {
    std::string_view name;           ///< also the name of its file in each view's folder
    std::optional<Feature> feature;  ///< none for a child with a single style, which is named after it
    career::PerView<Worn> worn;
};

/// Long hair hangs behind the neck and shoulders, so each hairstyle has a second half beneath everything else.
constexpr std::string_view kBackHair = "back_hair";

using enum Worn;
/// From the bottom up.
constexpr std::array kChildren{
    Child{kBackHair, Feature::Hair, {{Always, Never, Never}}},
    Child{"body", {}, {{Always, Always, Always}}},
    Child{"shirt", Feature::Shirt, {{Always, Always, Always}}},
    Child{"eyes", {}, {{Always, Always, Never}}},
    Child{"mouth", Feature::Mouth, {{Always, ByWomen, Never}}},
    Child{"beard", Feature::Beard, {{ByMen, ByMen, Never}}},
    Child{"nose", {}, {{Always, Never, Never}}},
    Child{"eyebrows", Feature::Eyebrows, {{Always, Always, Never}}},
    Child{"hair", Feature::Hair, {{Always, Always, Always}}},
    Child{"acc", Feature::Accessory, {{Always, Always, Never}}},
    Child{"glasses", Feature::Glasses, {{Always, Always, Never}}},
    Child{"hat", Feature::Hat, {{Always, Always, Always}}},
};

bool isWornBy(Worn worn, Gender gender) {
    return worn == Always || worn == (gender == Gender::Male ? ByMen : ByWomen);
}

QString fileOf(const Child& child, View view) {
    return QString::fromStdString("figures/" + std::string(career::kViewNames[view]) + '/' + std::string(child.name));
}

stage::ColourTransform flat(career::Rgb colour) {
    return stage::ColourTransform::flat(colour.toColor());
}

}  // namespace

Figure::Figure(std::string name, View view, int maleFrame) : Node(std::move(name)), view_(view), maleFrame_(maleFrame) {
    setFrameCount(maleFrame + 1);
    Figure::showFrame(frame());
}

void Figure::showFrame(int frame) {
    clear();
    if (frame < maleFrame_) return;
    const Gender gender = frame == maleFrame_ ? Gender::Male : Gender::Female;
    for (const Child& child : kChildren) {
        if (!isWornBy(child.worn[view_], gender)) continue;
        add<FeatureDrawing>(std::string(child.name), fileOf(child, view_),
                            child.feature ? stylesOf(*child.feature, gender) : std::span(&child.name, 1),
                            gender == Gender::Male ? "male" : "female");
    }
    // In profile, long hair falls over the ears and the neck, and over whatever is worn there.
    if (view_ == View::Side) (*this)["acc"].setIndex((*this)["hair"].index());
}

void Figure::dress(const career::Looks& looks) {
    gotoFrame(looks.gender == Gender::Male ? maleFrame_ : maleFrame_ + 1);
    for (const Child& child : kChildren) {
        Node* drawing = find(child.name);
        if (drawing && child.feature) drawing->gotoFrame(looks.variants[*child.feature]);
    }
    cutHair(coversCrown(looks));

    colour("body", looks.skin);
    colour("nose", looks.skin);
    colour("eyes", {looks.eyes});
    colour("eyebrows", {looks.eyebrows});
    colour("beard", {looks.beard});
    colour("hair", looks.hair);
    colour(kBackHair, looks.hair);
}

void Figure::cutHair(bool capped) {
    for (const std::string_view name : {std::string_view("hair"), kBackHair}) {
        if (auto* hair = dynamic_cast<FeatureDrawing*>(find(name))) hair->setCut(capped ? "capped" : "loose");
    }
}

void Figure::colour(std::string_view child, const career::Swatch& swatch) {
    const Node* drawing = find(child);
    if (!drawing) return;
    (*drawing)["fill"].setColour(flat(swatch.fill));
    (*drawing)["outline"].setColour(flat(swatch.outline));
}

Bust::Bust(std::string name, const career::Looks& looks) : Figure(std::move(name), View::Front, 1) {
    setBounds(kBox).setClip(kBox);
    dress(looks);
}

Bust& Bust::standIn(const QRectF& area) {
    const double scale = std::min(area.width() / kBox.width(), area.height() / kBox.height());
    setScale(scale).moveTo(area.center().x(), area.bottom() - kBox.bottom() * scale);
    return *this;
}

SeatedFigure::SeatedFigure(View view) : Figure("driver", view, 2) {}

SeatedFigure& SeatedFigure::sitAt(QPointF head, double headHeight) {
    setScale(headHeight / kHeadHeight).moveTo(head);
    return *this;
}

}  // namespace cars
