#pragma once

#include <deque>
#include <optional>

#include "cars/paint/brushes.h"
#include "cars/paint/geometry.h"
#include "cars/paint/workspace.h"
#include "stage/picture.h"

namespace cars {

/// A filled path or, with a width, a stroked one.
struct Mark {
    Path path;
    QBrush brush;
    double width = 0;

    QRectF bounds() const;
    /// Leaves the path's caches alone, so several threads may draw one mark.
    void draw(QPainter& painter) const;
};

/// One shape and the marks that are confined to it.
struct Layer {
    enum class Finish {
        Plain,     ///< in its own colours
        Moulded,   ///< in its own colours, beneath the reflections of the bodywork
        Painted,   ///< in the part's paint, shaded only by its marks
        Bodywork,  ///< in the part's paint, beneath the reflections of the bodywork
        Shadow,    ///< translucent shading that falls on whatever lies beneath
    };

    Mark base;
    Finish finish = Finish::Plain;
    std::vector<Mark> marks;
    /// What a panel leaves to its neighbours, and to the lamps and trim set into it.
    std::vector<Path> cutouts;

    Layer& with(const Path& path, const QBrush& brush, double width = 0);
    /// Covers the whole shape with a gradient from its top to its bottom.
    Layer& wash(const QGradientStops& stops);
    bool takesPaint() const { return finish == Finish::Painted || finish == Finish::Bodywork; }
    /// Draws the shape in its own brush, then the marks.
    void draw(QPainter& painter) const;
};

/// Layers from back to front.
class Sketch {
public:
    Layer& add(const Path& path, const QBrush& brush, double width = 0);
    Layer& add(Layer::Finish finish, const Path& path, const QBrush& brush = {}, double width = 0);

    const std::deque<Layer>& layers() const { return layers_; }
    QRectF bounds() const;
    /// All layers in their own brushes; null if there are none.
    stage::PicturePtr picture() const;

private:
    std::deque<Layer> layers_;
};

/// A transparent image that lies over part of another painter's device, with the same transform. Confining marks with a
/// composition mode there keeps edges smooth, which a clip path does not.
class Scratch {
public:
    Scratch(const QPainter& target, const QRectF& bounds);

    bool isEmpty() const { return image_.isNull(); }
    QImage& image() { return image_; }
    QPainter& painter() { return painter_; }
    /// From the drawing's units to the image's pixels.
    const QTransform& transform() const { return transform_; }
    /// Keeps the image only as far as `mask`, made for the same bounds, is opaque.
    void keepWithin(const Scratch& mask);
    void drawOnto(QPainter& target) const;

private:
    QPoint corner_;
    QTransform transform_;
    std::optional<Workspace> pixels_;
    QImage image_;
    QPainter painter_;
};

}  // namespace cars
