#include "stage/capture.h"

#include "stage/render/compositor.h"
#include "stage/render/flattener.h"
#include "stage/stage.h"

namespace stage {

QImage capture(const Node& node, const QRectF& area, QSize pixels) {
    if (pixels.isEmpty() || area.isEmpty()) return {};
    const QTransform toPixels = QTransform::fromScale(pixels.width() / area.width(), pixels.height() / area.height())
                                    .translate(-area.left(), -area.top());
    DrawList list;
    Flattener(node.stage() ? node.stage()->quality() : Quality::High)
        .addContent(node, toPixels, {QPoint(), pixels}, list);
    return paintOnce(list, pixels, Qt::transparent);
}

QImage capture(const Node& node, const QRectF& area, double scale) {
    const QSize pixels = (area.size() * scale).toSize();
    // The area gives way to whole pixels, so that the scale is exact and rasters at hand are used.
    return capture(node, QRectF(area.topLeft(), QSizeF(pixels) / scale), pixels);
}

QImage snapClip(const Node& node) {
    return capture(node, node.bounds());
}

}  // namespace stage
