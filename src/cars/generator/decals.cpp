#include "cars/generator/decals.h"

#include "base/log.h"
#include "stage/clip.h"

namespace cars {
namespace {

using career::kDecalLayers;
using career::kDecalMaskLayers;

/// A fill that is no wider stands for a part that is not fitted.
constexpr double kAbsentFillWidth = 5;

/// The bodywork, in the order in which its mask pieces are stacked.
constexpr std::array kMaskedAreas{
    PaintCategory::Mirrors,    PaintCategory::Hood,    PaintCategory::Fenders, PaintCategory::FrontBumper,
    PaintCategory::Body,       PaintCategory::Antenna, PaintCategory::Roof,    PaintCategory::SideSkirts,
    PaintCategory::RearBumper, PaintCategory::Trunk,   PaintCategory::Handles, PaintCategory::Spoiler,
    PaintCategory::Doors,
};

/// A piece draws the fill itself instead of a snapshot, so its edge is sharp at any scale and costs no second raster.
void addMaskPiece(stage::Node& masks, const stage::Node& panel) {
    stage::Node& fill = panel["fill"];
    if (fill.width() <= kAbsentFillWidth) return;
    const char viewLetter = masks.name().back();
    masks.add<stage::Echo>(panel.name() + "Bitmap" + viewLetter, fill)
        .setBounds(fill.bounds())
        .moveTo(panel.transform().map(fill.position()))
        .setScale(panel.scaleX() * fill.scaleX(), panel.scaleY() * fill.scaleY());
}

void traceDecal(std::size_t index, const career::DecalRecord& decal) {
    const std::pair<const char*, double> lines[]{
        {"decal:", index},
        {"x:", decal.position.x()},
        {"y:", decal.position.y()},
        {"width:", decal.size.width()},
        {"height:", decal.size.height()},
        {"carview:", career::indexOf(decal.view)},
        {"transparency:", decal.alpha},
        {"rotation:", decal.rotation},
    };
    for (const auto& [label, value] : lines) qCDebug(trace) << label << value;
}

void addDecal(stage::Node& layer, const career::DecalRecord& decal) {
    QImage image = decal.image();
    if (image.isNull()) {
        qCWarning(trace) << "Skipped a decal with too few pixels";
        return;
    }
    stage::Node& holder = layer.add();
    holder.addPicture(stage::bitmap(std::move(image)));
    holder.moveTo(decal.position).setWidth(decal.size.width()).setHeight(decal.size.height());
    holder.setAlpha(decal.alpha).setRotation(decal.rotation);
}

}  // namespace

void addDecalLayers(const Car& car) {
    for (const View view : career::kViews) {
        if (!car.has(view)) continue;
        car[view].add(std::string(kDecalLayers[view]));
        car[view].add(std::string(kDecalMaskLayers[view])).hide();
    }
}

void createCarMasks(const Car& car) {
    for (const View view : career::kViews) {
        if (car.has(view)) car[view][kDecalMaskLayers[view]].clear();
    }
    for (const PaintCategory area : kMaskedAreas) {
        for (const career::DrawingChild& child : career::paintArea(area).children) {
            if (const stage::Node* panel = car.find(child)) {
                addMaskPiece(car[child.view][kDecalMaskLayers[child.view]], *panel);
            }
        }
    }
    qCDebug(trace) << "Mask creation complete";
}

void createDecals(const Car& car, std::span<const career::DecalRecord> decals) {
    qCDebug(trace) << "Create Decals?";
    if (decals.empty()) return;

    qCDebug(trace) << "Creating decals...";
    for (std::size_t i = 0; i < decals.size(); ++i) traceDecal(i, decals[i]);
    for (const View view : career::kViews) {
        if (!car.has(view)) continue;
        stage::Node& layer = maskedDecalLayer(car, view);
        for (const career::DecalRecord& decal : decals) {
            if (decal.view == view) addDecal(layer, decal);
        }
    }
}

stage::Node& maskedDecalLayer(const Car& car, View view) {
    return car[view][kDecalLayers[view]].setMask(&car[view][kDecalMaskLayers[view]]);
}

}  // namespace cars
