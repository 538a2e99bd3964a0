/*
 * Stores bought parts, rim sets and decals as nested lists and reads them back entry by entry. The
 * purchase record is a list of lists, one for each variant kind and a last one for decals. Rim
 * sets also serve the design codec, which depends on their flat order of twelve figures. On
 * reading, an entry that lacks something essential is dropped while its neighbours stay, and the
 * shared Reader remembers that something was mended.
 */
#include "career/storage/parts_codec.h"

namespace career {
namespace {

// These two tables fix the order for both directions: four pairs of width and height, then four
// frames.
constexpr std::array kRimSetSizes{&RimSet::frontRim, &RimSet::frontTire, &RimSet::rearRim, &RimSet::rearTire};
constexpr std::array kRimSetFrames{&RimSet::rimStyle, &RimSet::rimColour, &RimSet::sideTire, &RimSet::tireWidth};

// Encoding lists a decal's values in this order, so the two must change together.
enum DecalField : qsizetype { kPixels, kX, kY, kWidth, kHeight, kView, kAlpha, kRotation };

std::optional<DecalRecord> decodeDecal(const QCborValue& stored, Reader& in) {
    const QCborArray list = in.list(stored);
    DecalRecord decal;
    int view = 0;
    // reject always gives false, so missing pixels end the chain just as a size out of range does,
    // and the decal is dropped. Alpha and rotation are read after it, because a bad one merely
    // keeps its starting value.
    const bool placed = (list[kPixels].isByteArray() || in.reject(list[kPixels])) &&
                        in.read(list[kX], decal.position.rx(), kCoordinateRange) &&
                        in.read(list[kY], decal.position.ry(), kCoordinateRange) &&
                        in.read(list[kWidth], decal.size.rwidth(), kSizeRange) &&
                        in.read(list[kHeight], decal.size.rheight(), kSizeRange) &&
                        in.read(list[kView], view, {0, kViews.size() - 1});
    if (!placed) return std::nullopt;

    decal.pixels = list[kPixels].toByteArray();
    decal.view = static_cast<View>(view);
    in.read(list[kAlpha], decal.alpha, kAlphaRange);
    in.read(list[kRotation], decal.rotation, kCoordinateRange);
    return decal;
}

std::optional<int> decodeVariant(const QCborValue& stored, Reader& in) {
    int variant = 0;
    return in.read(stored, variant, kFrameRange) ? std::optional(variant) : std::nullopt;
}

template <typename T>
std::vector<T> decodeEach(const QCborValue& stored, Reader& in,
                          std::optional<T> (*decode)(const QCborValue&, Reader&)) {
    std::vector<T> entries;
    const QCborArray list = in.list(stored);
    for (const QCborValue entry : list) {
        if (auto decoded = decode(entry, in)) entries.push_back(std::move(*decoded));
    }
    return entries;
}

qsizetype listOf(PartCategory category) {
    // Matches what encode appends as long as kVariantKinds runs in the order of the category
    // values and Decals comes right after.
    return static_cast<qsizetype>(category);
}

}  // namespace

QCborArray encode(const RimSet& set) {
    QCborArray list;
    for (const auto size : kRimSetSizes) list << (set.*size).width() << (set.*size).height();
    for (const auto frame : kRimSetFrames) list << real(set.*frame);
    return list;
}

std::optional<RimSet> decodeRimSet(const QCborValue& stored, Reader& in) {
    const QCborArray list = in.list(stored);
    RimSet set;
    qsizetype next = 0;
    for (const auto size : kRimSetSizes) {
        // A width or height outside 1 to 100000 gives up the whole set, but a bad frame further
        // down keeps its starting value.
        if (!in.read(list[next++], (set.*size).rwidth(), kSizeRange)) return std::nullopt;
        if (!in.read(list[next++], (set.*size).rheight(), kSizeRange)) return std::nullopt;
    }
    for (const auto frame : kRimSetFrames) in.read(list[next++], set.*frame, kFrameRange);
    return set;
}

QCborArray encode(const std::vector<DecalRecord>& decals) {
    QCborArray list;
    for (const DecalRecord& decal : decals) {
        list << QCborArray{decal.pixels,       decal.position.x(),  decal.position.y(),
                           decal.size.width(), decal.size.height(), real(static_cast<int>(decal.view)),
                           decal.alpha,        decal.rotation};
    }
    return list;
}

QCborArray encode(const PurchasedParts& parts) {
    QCborArray lists;
    for (const PartKind& kind : kVariantKinds) {
        QCborArray owned;
        if (kind.category == PartCategory::Rims) {
            for (const RimSet& set : parts.rimSets) owned << encode(set);
        } else {
            for (const int variant : parts.variants[kind.category]) owned << real(variant);
        }
        lists << owned;
    }
    lists << encode(parts.decals);
    return lists;
}

PurchasedParts decodePurchasedParts(const QCborValue& stored, Reader& in) {
    const QCborArray lists = in.list(stored);
    PurchasedParts parts;
    for (const PartKind& kind : kVariantKinds) {
        // Rims hold whole sets and are read below; the stored list of tires is not read.
        if (kind.category == PartCategory::Rims || kind.category == PartCategory::Tires) continue;
        auto owned = decodeEach(lists[listOf(kind.category)], in, decodeVariant);
        // An empty result leaves the variants that PurchasedParts starts with.
        if (!owned.empty()) parts.variants[kind.category] = std::move(owned);
    }
    parts.rimSets = decodeEach(lists[listOf(PartCategory::Rims)], in, decodeRimSet);
    parts.decals = decodeEach(lists[listOf(PartCategory::Decals)], in, decodeDecal);
    return parts;
}

}  // namespace career
