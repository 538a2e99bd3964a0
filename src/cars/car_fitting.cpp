// A car's wheels and stance, and whole designs.
#include "base/log.h"
#include "cars/car.h"

namespace cars {
namespace {

using career::PartsColours;
using career::RimSet;

constexpr double kWheelSizeStep = 0.008;
// The colour of a rim is a frame of a clip inside it, separate from the rim's own frame, which is
// its style. Only the side view has these clips.
constexpr career::DrawingChildren kRimColourClips{{}, {"rimsf.rimcolour", "rimsr.rimcolour"}, {}};
constexpr career::DrawingChildren kEndTires{{"tiresl", "tiresr"}, {}, {"tiresl", "tiresr"}};

// Links a child of the side view to its size in a RimSet. The member pointer lets the same table
// serve for reading sizes and for applying them.
struct WheelPart {
    std::string_view name;
    QSizeF RimSet::*size;
    bool rim;
};
constexpr std::array<WheelPart, 4> kWheelParts{{
    {"rimsf", &RimSet::frontRim, true},
    {"tiresf", &RimSet::frontTire, false},
    {"rimsr", &RimSet::rearRim, true},
    {"tiresr", &RimSet::rearTire, false},
}};

// Pairs each end view with the camber its tires show, so that dress and storeStance agree on which
// goes where.
constexpr std::array kCambers{std::pair(View::Front, &PartsColours::frontCamber),
                              std::pair(View::Rear, &PartsColours::rearCamber)};

template <typename Visit>
void forWheelParts(const Car& car, Visit visit) {
    for (const WheelPart& part : kWheelParts) {
        if (stage::Node* node = car.find({View::Side, part.name})) visit(*node, part);
    }
}

template <typename Visit>
void forSprungChildren(const Car& car, Visit visit) {
    for (std::size_t i = 0; i < career::kSprungChildren.size(); ++i) {
        // The visitor gets the index in this table, and heights are stored under it. A missing
        // child is skipped without shifting those after it, but reordering the table would give
        // stored heights to the wrong parts.
        const career::SprungChild& child = career::kSprungChildren[i];
        if (stage::Node* node = car.find({child.view, child.name})) visit(*node, i);
    }
}

// These kinds travel in the design's wheels, so store leaves them out of the separate variants.
bool belongsToRimSet(PartCategory kind) {
    return kind == PartCategory::Rims || kind == PartCategory::Tires;
}

}  // namespace

int Car::rimColour() const {
    return frameOf(kRimColourClips);
}

void Car::showRimColour(int colour) const {
    showFrame(kRimColourClips, colour);
}

int Car::tireWidth() const {
    return frameOf(kEndTires);
}

void Car::showTireWidth(int width) const {
    showFrame(kEndTires, width);
}

void Car::resizeWheels(int rimSteps, int tireSteps) const {
    forWheelParts(*this, [&](stage::Node& node, const WheelPart& part) {
        // The change is added to both scales, not multiplied: five rim steps take a rim from 1 to
        // 1.04, whatever size it started from, and leave the tires alone if their steps are 0.
        const double change = kWheelSizeStep * (part.rim ? rimSteps : tireSteps);
        node.setScale(node.scaleX() + change, node.scaleY() + change);
    });
}

void Car::turnWheels(double degrees) const {
    forWheelParts(*this, [&](stage::Node& node, const WheelPart&) { node.setRotation(node.rotation() + degrees); });
}

RimSet Car::rimSet() const {
    RimSet wheels;
    wheels.rimStyle = variant(PartCategory::Rims);
    wheels.rimColour = rimColour();
    wheels.sideTire = variant(PartCategory::Tires);
    wheels.tireWidth = tireWidth();
    forWheelParts(*this, [&](const stage::Node& node, const WheelPart& part) {
        // Not `width()`, which grows while a wheel is turned.
        wheels.*part.size = {node.bounds().width() * node.scaleX(), node.bounds().height() * node.scaleY()};
    });
    return wheels;
}

void Car::fit(const RimSet& wheels) const {
    // The variants go first, so that the sizes at the end are applied to the rims and tires the
    // set asks for.
    showVariant(PartCategory::Tires, wheels.sideTire);
    showVariant(PartCategory::Rims, wheels.rimStyle);
    showRimColour(wheels.rimColour);
    showTireWidth(wheels.tireWidth);
    forWheelParts(*this, [&](stage::Node& node, const WheelPart& part) {
        const QSizeF size = wheels.*part.size;
        // A size with a side of zero or less, such as a default QSizeF, leaves the wheel as large
        // as it is.
        if (!size.isEmpty()) node.setWidth(size.width()).setHeight(size.height());
    });
}

void Car::lowerBy(double distance) const {
    // Relative to the present height, so calls add up; dress sets absolute heights instead.
    forSprungChildren(*this, [&](stage::Node& node, std::size_t) { node.setY(node.y() + distance); });
}

void Car::dress(const PartsColours& design, int outlineShade) const {
    for (const career::PartKind& kind : career::kVariantKinds) {
        const int wanted = design.variant(kind.category);
        showVariant(kind.category, wanted);
        // Variants are held to those that exist, so reading back another number means the wanted
        // one is not there. A car that lacks the part altogether reads as stock, and the second
        // test keeps that from being reported.
        if (variant(kind.category) != wanted && !find(kind.children).empty()) {
            qCWarning(trace) << "There is no variant" << wanted << "of" << kind.key.data();
        }
    }
    for (const career::PaintArea& area : career::kColouredAreas) {
        paint(area.category, design.colour(area.category), outlineShade);
    }
    setGlowAlpha(design.glowAlpha);
    setTintAlpha(design.tintAlpha);

    // A part without a stored height stays where it is.
    forSprungChildren(*this,
                      [&](stage::Node& node, std::size_t i) { node.setY(design.heights[i].value_or(node.y())); });
    for (const auto& [view, camber] : kCambers) {
        // Indexing a view that is missing would be fatal.
        if (!has(view)) continue;
        (*this)[view]["tiresl"].setRotation((design.*camber).left);
        (*this)[view]["tiresr"].setRotation((design.*camber).right);
    }
    // Comes last, so the set wins over rim and tire variants chosen in the loop above.
    if (design.wheels) fit(*design.wheels);
}

void Car::storeStance(PartsColours& design) const {
    // Heights of parts this car does not show keep the value the design had.
    forSprungChildren(*this, [&](const stage::Node& node, std::size_t i) { design.heights[i] = node.y(); });
    for (const auto& [view, camber] : kCambers) {
        if (has(view)) design.*camber = {(*this)[view]["tiresl"].rotation(), (*this)[view]["tiresr"].rotation()};
    }
}

void Car::store(PartsColours& design) const {
    for (const career::PartKind& kind : career::kVariantKinds) {
        // A kind that no view shows is written as the stock variant, replacing what the design
        // held.
        if (!belongsToRimSet(kind.category)) design.setVariant(kind.category, variant(kind.category));
    }
    design.tintAlpha = tintAlpha();
    design.glowAlpha = glowAlpha();
    design.wheels = rimSet();
    storeStance(design);
}

}  // namespace cars
