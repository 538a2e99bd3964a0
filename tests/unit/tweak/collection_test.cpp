#include "tweak/collection.h"

#include <gmock/gmock.h>

#include "career/storage/design_codec.h"
#include "stage/capture.h"

namespace tweak {
namespace {

using career::PaintCategory;
using career::Rgb;

/// The colour of most of a part's fill as it shows, if any of it is opaque.
std::optional<Rgb> shownColour(const stage::Node& fill) {
    const QImage drawn = stage::snapClip(fill);
    const QImage image = fill.colour().apply(drawn, drawn.rect());
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (const QRgb pixel = image.pixel(x, y); qAlpha(pixel) == 255) ++counts[pixel];
        }
    }
    if (counts.empty()) return std::nullopt;
    const QRgb most = std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second)->first;
    return Rgb{qRed(most), qGreen(most), qBlue(most)};
}

TEST(Collection, AModelNeverPaintedKeepsTheColoursOfItsDrawings) {
    stage::Node myCar;
    Collection collection(myCar);
    for (const int position : {0, 1, 40}) {
        collection.select(position);
        const int carID = collection.carID();
        const auto loaded =
            career::decodeTweakDesign(career::encodeTweakDesign(collection.design(), carID), carID).value();
        bool sawBody = false;
        for (const career::PaintArea& area : career::kColouredAreas) {
            if (area.coat == career::Coat::Overlay) continue;
            for (const stage::Node* part : collection.car().find(area.children)) {
                const auto drawn = shownColour((*part)["fill"]);
                if (!drawn) continue;
                // The gas game paints its pump car from the record as it is, and a load from what was saved.
                EXPECT_EQ(collection.design().colour(area.category), *drawn) << carID << ' ' << area.key;
                EXPECT_EQ(loaded.colour(area.category), *drawn) << carID << ' ' << area.key;
                sawBody |= area.category == PaintCategory::Body;
                break;
            }
        }
        EXPECT_TRUE(sawBody) << carID;
    }
    // A design that was saved in red comes back red.
    const auto red = career::decodeTweakDesign(career::encodeTweakDesign(career::PartsColours(), 1), 1);
    EXPECT_EQ(red.value().colour(PaintCategory::FullSpray), career::kStockRed);
}

}  // namespace
}  // namespace tweak
