#include "app/window/software_presenter.h"

namespace app {

SoftwarePresenter::SoftwarePresenter(QWindow& window) : window_(window), store_(&window) {
    window.setSurfaceType(QSurface::RasterSurface);
}

void SoftwarePresenter::present(stage::Stage& stage, Extent extent) {
    const double ratio = window_.devicePixelRatio();
    const QTransform toWindow = QTransform::fromScale(1 / ratio, 1 / ratio);
    const QRect whole(QPoint(), window_.size());

    QRegion area;
    // The margin makes up for the rounding between the window's units and its pixels.
    for (const QRect& rect : stage.paint())
        area += toWindow.mapRect(QRectF(rect)).toAlignedRect().adjusted(-1, -1, 1, 1) & whole;
    if (extent == Extent::All || store_.size() != whole.size()) {
        store_.resize(whole.size());
        area = whole;
    }
    if (area.isEmpty()) return;

    store_.beginPaint(area);
    QPainter painter(store_.paintDevice());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRegion(area);
    painter.setTransform(toWindow);
    painter.drawImage(QPoint(), stage.image());
    painter.end();
    store_.endPaint();
    store_.flush(area);
}

}  // namespace app
