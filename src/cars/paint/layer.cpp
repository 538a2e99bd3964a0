#include "cars/paint/layer.h"

namespace cars {
namespace {

Path unshared(const Path& path) {
    Path copy;
    copy.addPath(path);
    copy.setFillRule(path.fillRule());
    return copy;
}

}  // namespace

QRectF Mark::bounds() const {
    if (path.isEmpty()) return {};
    const double half = width / 2;
    return unshared(path).boundingRect().adjusted(-half, -half, half, half);
}

void Mark::draw(QPainter& painter) const {
    if (width > 0) {
        painter.strokePath(unshared(path), QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        painter.fillPath(unshared(path), brush);
    }
}

Layer& Layer::with(const Path& path, const QBrush& brush, double width) {
    marks.push_back({path, brush, width});
    return *this;
}

Layer& Layer::wash(const QGradientStops& stops) {
    const QRectF bounds = base.bounds();
    return with(box(bounds.adjusted(-2, -2, 2, 2)), downward(bounds, stops));
}

void Layer::draw(QPainter& painter) const {
    if (marks.empty()) return base.draw(painter);
    Scratch scratch(painter, base.bounds());
    if (scratch.isEmpty()) return;
    base.draw(scratch.painter());
    scratch.painter().setCompositionMode(QPainter::CompositionMode_SourceAtop);
    for (const Mark& mark : marks) mark.draw(scratch.painter());
    scratch.drawOnto(painter);
}

Layer& Sketch::add(const Path& path, const QBrush& brush, double width) {
    return add(Layer::Finish::Plain, path, brush, width);
}

Layer& Sketch::add(Layer::Finish finish, const Path& path, const QBrush& brush, double width) {
    return layers_.emplace_back(Layer{{path, brush, width}, finish});
}

QRectF Sketch::bounds() const {
    QRectF bounds;
    for (const Layer& layer : layers_) bounds |= layer.base.bounds();
    return bounds;
}

stage::PicturePtr Sketch::picture() const {
    if (layers_.empty()) return nullptr;
    const auto paint = [layers = layers_](QPainter& painter) {
        for (const Layer& layer : layers) layer.draw(painter);
    };
    return stage::drawn(bounds(), paint, stage::Threading::Any);
}

Scratch::Scratch(const QPainter& target, const QRectF& bounds) {
    const QRect device(0, 0, target.device()->width(), target.device()->height());
    const QRect pixels = target.worldTransform().mapRect(bounds).toAlignedRect().adjusted(-1, -1, 1, 1) & device;
    if (bounds.isEmpty() || pixels.isEmpty()) return;
    corner_ = pixels.topLeft();
    transform_ = target.worldTransform() * QTransform::fromTranslate(-corner_.x(), -corner_.y());
    pixels_.emplace(sizeof(QRgb) * static_cast<std::size_t>(pixels.width() * pixels.height()));
    image_ = QImage(pixels_->as<uchar>(), pixels.width(), pixels.height(), QImage::Format_ARGB32_Premultiplied);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setWorldTransform(transform_);
}

void Scratch::keepWithin(const Scratch& mask) {
    painter_.save();
    painter_.resetTransform();
    painter_.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter_.drawImage(0, 0, mask.image_);
    painter_.restore();
}

void Scratch::drawOnto(QPainter& target) const {
    const QTransform kept = target.worldTransform();
    target.setWorldTransform({});
    target.drawImage(corner_, image_);
    target.setWorldTransform(kept);
}

}  // namespace cars
