#pragma once

#include <unordered_map>

#include <QRegion>

#include "stage/render/draw_list.h"

namespace stage {

/// Composed layers by their keys.
using Layers = std::unordered_map<std::uint64_t, QImage>;

/// Gives pixels to the rasters of `list`: from the caches where it can, else by painting them. `known` are the layers
/// of the paint before; the result is those of this one.
Layers realise(const DrawList& list, Layers known);

/// Paints `area` of `target` from a realised list. The target's top-left pixel lies at `origin` of the list's space.
void composite(const DrawList& list, QImage& target, QPoint origin, const QRegion& area, const QColor& background);

/// Both steps, into a new image.
QImage paintOnce(const DrawList& list, QSize size, const QColor& background);

}  // namespace stage
