/*
 * Converts paint, variants, camber, heights and wheels to and from a list with fixed positions.
 * Both encoders share a base that writes stock values in place of the wheels; the career form then
 * puts a whole rim set at entry 75, while the tweak form spreads its twelve figures and adds the
 * tweak id. Decoding follows the same split. Damage costs a career design just the bad values, but
 * makes a tweak design unusable as a whole.
 */
#include "career/storage/design_codec.h"

#include "career/storage/parts_codec.h"

namespace career {
namespace {

enum DesignField : qsizetype {
    kFirstVariant = 60,
    kRims = 75,
    kSideTire = 76,
    kRimColour = 85,
    kDoors = 86,
    kTintAlpha = 87,
    kGlowAlpha = 88,
    kFrontCamber = 150,  // the right tire, then the left
    kRearCamber = 154,
    // Equal to kTemplateLength, so the id sits just past the zero-filled entries and lengthens a
    // list that ends there.
    kTweakId = 159,
    kTemplateLength = 159,
};

/// The frames of `tiresl` and `tiresr` in the front and the rear view.
constexpr std::array<qsizetype, 4> kTireWidths{153, 152, 157, 156};
/// Where a design of tweak mode keeps each entry of a stored rim set.
constexpr std::array<qsizetype, 12> kTweakWheels{146, 147, 142,   143,        148,       149,
                                                 144, 145, kRims, kRimColour, kSideTire, kTireWidths.front()};

qsizetype colourField(const PaintArea& area) {
    // A colour takes three entries: a category of value 4 has 12 to 14.
    return 3 * static_cast<qsizetype>(area.category);
}

qsizetype variantField(const PartKind& kind) {
    // Doors stand apart at 86; other kinds count from 60, so a category of value 4 is at 64.
    return kind.category == PartCategory::Doors ? kDoors : kFirstVariant + static_cast<qsizetype>(kind.category);
}

bool isWheel(const PartKind& kind) {
    return kind.category == PartCategory::Rims || kind.category == PartCategory::Tires;
}

QCborArray encodeWithoutWheels(const PartsColours& design) {
    QCborArray list;
    while (list.size() < kTemplateLength) list << real(0);
    for (const PaintArea& area : kColouredAreas) put(list, colourField(area), design.colour(area.category));
    for (const PartKind& kind : kVariantKinds) {
        // Wheels are written as stock here, and the callers put a design's own wheels over them.
        list[variantField(kind)] = real(isWheel(kind) ? kStockVariant : design.variant(kind.category));
    }
    list[kRimColour] = real(kStockVariant);
    for (const qsizetype field : kTireWidths) list[field] = real(kStockVariant);
    list[kTintAlpha] = design.tintAlpha;
    list[kGlowAlpha] = design.glowAlpha;
    for (const auto& [field, camber] :
         {std::pair(kFrontCamber, design.frontCamber), {kRearCamber, design.rearCamber}}) {
        list[field] = camber.right;
        list[field + 1] = camber.left;
    }
    for (std::size_t child = 0; child < kSprungChildren.size(); ++child) {
        if (const auto y = design.heights[child]) put(list, kSprungChildren[child].storedIndex, real(*y));
    }
    return list;
}

void readCamber(const QCborArray& list, qsizetype field, Camber& camber, Reader& in) {
    in.read(list[field], camber.right, kCoordinateRange);
    in.read(list[field + 1], camber.left, kCoordinateRange);
}

void readHeights(const QCborArray& list, PartsColours& design, Reader& in) {
    // The zeros of a record that was never measured on a drawing are no heights.
    const auto measured = [&](const SprungChild& child) { return list[child.storedIndex].toDouble() != 0; };
    // One nonzero height is enough to make the zeros count as heights, and so is a list of more
    // than 159 entries.
    if (list.size() <= kTemplateLength && std::ranges::none_of(kSprungChildren, measured)) return;

    for (std::size_t child = 0; child < kSprungChildren.size(); ++child) {
        const QCborValue stored = list[kSprungChildren[child].storedIndex];
        double y = 0;
        // An absent height is skipped quietly, whereas an unusable one marks the reader as mended.
        if (!isAbsent(stored) && in.read(stored, y, kCoordinateRange)) design.heights[child] = y;
    }
}

PartsColours decodeWithoutWheels(const QCborArray& list, Reader& in) {
    PartsColours design;
    for (const PaintArea& area : kColouredAreas) {
        Rgb colour;
        if (in.read(list, colourField(area), colour)) design.setColour(area.category, colour);
    }
    for (const PartKind& kind : kVariantKinds) {
        int variant = 0;
        if (!isWheel(kind) && in.read(list[variantField(kind)], variant, kFrameRange))
            design.setVariant(kind.category, variant);
    }
    in.read(list[kTintAlpha], design.tintAlpha, kAlphaRange);
    in.read(list[kGlowAlpha], design.glowAlpha, kAlphaRange);
    readCamber(list, kFrontCamber, design.frontCamber, in);
    readCamber(list, kRearCamber, design.rearCamber, in);
    readHeights(list, design, in);
    return design;
}

}  // namespace

QCborArray encodeCareerDesign(const PartsColours& design) {
    QCborArray list = encodeWithoutWheels(design);
    if (design.wheels) list[kRims] = encode(*design.wheels);
    return list;
}

PartsColours decodeCareerDesign(const QCborValue& stored, Reader& in) {
    const QCborArray list = in.list(stored);
    PartsColours design = decodeWithoutWheels(list, in);
    // The stock number means that the design has no wheels of its own. Whatever else is there goes
    // to decodeRimSet, which rejects it if it is no list.
    if (list[kRims].toDouble() != kStockVariant) design.wheels = decodeRimSet(list[kRims], in);
    return design;
}

QCborArray encodeTweakDesign(const PartsColours& design, int tweakId) {
    QCborArray list = encodeWithoutWheels(design);
    if (design.wheels) {
        QCborArray wheels = encode(*design.wheels);
        // kTweakWheels has to follow the order in which encode lists a rim set: the front rim's
        // width goes to 146 and its height to 147, the front tire's to 142 and 143.
        for (const qsizetype field : kTweakWheels) list[field] = wheels.takeFirst();
        // The one tire width goes into all four frames; decoding reads back just the first, entry
        // 153.
        for (const qsizetype field : kTireWidths) list[field] = real(design.wheels->tireWidth);
    }
    put(list, kTweakId, real(tweakId));
    return list;
}

std::optional<PartsColours> decodeTweakDesign(const QCborValue& stored, int tweakId) {
    if (isAbsent(stored)) return std::nullopt;
    Reader in("design " + QString::number(tweakId));
    const QCborArray list = in.list(stored);
    // Rejecting a wrong id marks the reader as mended, which makes the result below none.
    if (list[kTweakId].toDouble(-1) != tweakId) in.reject(list[kTweakId]);

    PartsColours design = decodeWithoutWheels(list, in);
    QCborArray wheels;
    // Gathers the spread figures in the order decodeRimSet expects. A design without wheels has
    // the template's zero at 146, its first figure; an absent one reads as -1 below and is passed
    // on to be rejected.
    for (const qsizetype field : kTweakWheels) wheels << list[field];
    // Sizes of zero were never measured on a drawing: such a design leaves the wheels alone.
    if (wheels.first().toDouble(-1) != 0) design.wheels = decodeRimSet(wheels, in);
    return in.mended() ? std::nullopt : std::optional(design);
}

}  // namespace career
