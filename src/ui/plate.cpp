/*
 * Paints leaning plates from a table of colours with one row for each tone. `paintPlate` stacks
 * the layers, `plateBounds` works out the area they cover, and `platePicture` passes both to
 * `shared` to get a picture. A layer that is made to reach further needs more room in
 * `plateBounds` as well.
 */
#include "ui/plate.h"

#include "ui/paint.h"

namespace ui {

namespace {

constexpr double kHaloWidth = 26;
constexpr double kLipDepth = 4;
constexpr double kTallestGloss = 34;

// `face` runs from top to bottom, and its middle colour also tints the halo. A `gloss` of 0 leaves
// the shine out.
struct Material {
    std::array<QRgb, 3> face;
    std::array<QRgb, 2> edge;
    QRgb lip;  ///< 0 for a plate that is sunk
    QRgb ink;
    double gloss;
    bool halo;
};

/// In the order of `Tone`.
constexpr std::array kMaterials{
    Material{{0x3B4590, 0x252C66, 0x1A1F4E}, {0x8E9BE8, 0x2C346F}, 0x0A0C24, 0xF5F6FF, 0.5, false},
    Material{{0xFF7A8C, 0xFF2F6D, 0xD10F62}, {0xFFE0E6, 0xFF3F7C}, 0x6B0838, 0xF5F6FF, 1, true},
    Material{{0xA3243C, 0x731329, 0x4E0B22}, {0xFF8A8A, 0x8E1A34}, 0x22040F, 0xFFE9EA, 0.6, false},
    Material{{0xB4FFC6, 0x56E388, 0x22B866}, {0xEDFFF2, 0x2FC870}, 0x0B5A32, 0x062B1C, 1, true},
    Material{{0xFFE07A, 0xFFB52B, 0xFF8A1E}, {0xFFF8D8, 0xFF9A2A}, 0x8F3F08, 0x23102A, 1, true},
    Material{{0x050A22, 0x0E2E5C, 0x14558A}, {0x35E3F5, 0x35E3F5}, 0, 0x35E3F5, 0, false},
    Material{{0x171A36, 0x14172F, 0x14172F}, {0x343A66, 0x292E52}, 0x090A1A, 0x737BAE, 0, false},
};

const Material& materialOf(Tone tone) {
    // The tone is the index, so a new tone needs its row at the same place; `at` throws if the row
    // is absent.
    return kMaterials.at(static_cast<std::size_t>(tone));
}

}  // namespace

QColor inkOn(Tone tone) {
    return materialOf(tone).ink;
}

void paintGloss(QPainter& painter, const QRectF& box, double strength) {
    QRectF gloss = grown(box, -2);
    gloss.setHeight(std::min(box.height() * 0.44, kTallestGloss));
    // The strip's centre lies above the plate's, so it is shifted along the lean to stay in line
    // with the slanted sides.
    gloss.translate((box.center().y() - gloss.center().y()) * kLean, 0);
    painter.fillPath(slab(gloss, 4),
                     downwards(gloss, {{0, faded(kWhite, 0.26 * strength)}, {1, faded(kWhite, 0.06 * strength)}}));
}

void paintPlate(QPainter& painter, const QRectF& box, Tone tone) {
    const auto& [face, edge, lip, ink, gloss, halo] = materialOf(tone);
    const QPainterPath shape = slab(box);
    if (halo) paintHalo(painter, shape, face[1], kHaloWidth, 0.075);
    // The face is painted later and covers most of the lip, which is left showing along the
    // bottom.
    if (lip != 0) painter.fillPath(slab(grown(box, 0.75).translated(-1, kLipDepth)), QColor(lip));
    painter.fillPath(shape, downwards(box, {{0, face[0]}, {0.5, face[1]}, {1, face[2]}}));
    painter.strokePath(shape, QPen(downwards(box, {{0, edge[0]}, {1, edge[1]}}), 1.5));
    if (gloss > 0) paintGloss(painter, box, gloss);
}

QRectF plateBounds(const QRectF& box, Tone tone) {
    const double overhang = std::ceil(box.height() * kLean / 2);
    // The lip reaches 4 + 0.75 below the box, which the margin of 5 covers; a tone with a halo
    // gets 13.
    return grown(box, materialOf(tone).halo ? kHaloWidth / 2 : kLipDepth + 1).adjusted(-overhang, 0, overhang, 0);
}

stage::PicturePtr platePicture(const QRectF& box, Tone tone) {
    return shared(Look("plate", tone), plateBounds(box, tone),
                  [=](QPainter& painter) { paintPlate(painter, box, tone); });
}

}  // namespace ui
