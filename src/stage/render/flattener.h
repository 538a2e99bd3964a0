#pragma once

#include "stage/node.h"
#include "stage/quality.h"
#include "stage/render/draw_list.h"

namespace stage {

/// Turns a tree into a draw list. It paints nothing: it only decides which rasters are needed, and where they go.
class Flattener {
public:
    explicit Flattener(Quality quality) : quality_(quality) {}

    /// Appends what `node` holds, without its own place and look. Nothing outside `visible` is listed.
    void addContent(const Node& node, const QTransform& toTarget, const QRect& visible, DrawList& list) const;

private:
    void addNode(const Node& node, const QTransform& parentToTarget, const QRect& visible, DrawList& list) const;
    void addPicture(PicturePtr picture, const QTransform& toTarget, const QRect& visible, DrawList& list) const;
    void addLayer(const Node& node, const QTransform& toTarget, const QRect& visible, DrawList& list) const;
    void addMask(const Node& node, const QTransform& toLayer, Raster& layer) const;
    /// A bitmap is filtered whenever it is stretched or turned, at any quality: it has no sharper raster to give.
    void addBlit(std::shared_ptr<Raster> raster, const QTransform& toTarget, const QRect& visible, DrawList& list,
                 bool bitmap = false) const;

    Quality quality_;
};

}  // namespace stage
