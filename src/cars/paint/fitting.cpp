#include "cars/paint/fitting.h"

#include <QCache>

#include "career/tables/paint_areas.h"

namespace cars {
namespace {

constexpr int kSketchesKept = 600;
/// An outline is this share of its part's diagonal wide.
constexpr double kOutlineShare = 0.014;

void drawSolid(QPainter& painter, const Mark& shape, QPainter::CompositionMode mode) {
    painter.setCompositionMode(mode);
    Mark{shape.path, Qt::white, shape.width}.draw(painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void drawFill(QPainter& painter, const Layer& layer, double /*edge*/) {
    if (layer.takesPaint()) drawSolid(painter, layer.base, QPainter::CompositionMode_SourceOver);
}

void drawOutline(QPainter& painter, const Layer& layer, double edge) {
    if (!layer.takesPaint()) return;
    Mark{layer.base.path, Qt::white, layer.base.width + edge}.draw(painter);
    drawSolid(painter, layer.base, QPainter::CompositionMode_DestinationOut);
}

/// The paint lies beneath the details, so a painted layer cuts a window into them and leaves only its shading there.
void drawDetails(QPainter& painter, const Layer& layer, double /*edge*/) {
    if (!layer.takesPaint()) return layer.draw(painter);
    drawSolid(painter, layer.base, QPainter::CompositionMode_DestinationOut);
    Scratch shading(painter, layer.base.bounds());
    if (shading.isEmpty()) return;
    Scratch shape(painter, layer.base.bounds());
    drawFill(shape.painter(), layer, 0);
    for (const Mark& mark : layer.marks) mark.draw(shading.painter());
    shading.keepWithin(shape);
    shading.drawOnto(painter);
}

Art separate(Sketch sketch) {
    if (std::ranges::none_of(sketch.layers(), &Layer::takesPaint)) return {.details = sketch.picture()};

    const QRectF bounds = sketch.bounds();
    const double edge = kOutlineShare * std::hypot(bounds.width(), bounds.height());
    const auto shared = std::make_shared<const Sketch>(std::move(sketch));
    const auto picture = [&](auto* draw) {
        const auto paint = [shared, draw, edge](QPainter& painter) {
            for (const Layer& layer : shared->layers()) draw(painter, layer, edge);
        };
        return stage::drawn(bounds.adjusted(-edge, -edge, edge, edge), paint, stage::Threading::Any);
    };
    return {picture(drawFill), picture(drawOutline), picture(drawDetails)};
}

QCache<std::size_t, Art>& keptArt() {
    static QCache<std::size_t, Art> kept(kSketchesKept);
    return kept;
}

}  // namespace

Art sharedArt(std::size_t key, const std::function<Sketch()>& sketch) {
    QCache<std::size_t, Art>& kept = keptArt();
    if (!kept.contains(key)) kept.insert(key, new Art(separate(sketch())));
    return *kept[key];
}

void forgetSharedArt() {
    keptArt().clear();
}

LivePicture::LivePicture(std::string name, std::function<stage::PicturePtr()> source, int frames)
    : Node(std::move(name)), source_(std::move(source)) {
    setFrameCount(frames);
}

Fitting::Fitting(std::string name, Spec spec) : Node(std::move(name)), spec_(std::move(spec)) {
    setFrameCount(spec_.variants);
    if (const auto& paint = spec_.stockPaint) {
        constexpr int kShade = career::kCareerOutlineShade;
        addLayer("fill", &Art::fill).setColour(stage::ColourTransform::flat(*paint));
        addLayer("outline", &Art::outline)
            .setColour(
                stage::ColourTransform::flat(paint->red() - kShade, paint->green() - kShade, paint->blue() - kShade));
    }
    addLayer("details", &Art::details);
}

stage::Node& Fitting::addLayer(std::string name, stage::PicturePtr Art::*layer) {
    const auto source = [this, layer] {
        return sharedArt(qHashMulti(spec_.key, frame()), [this] { return spec_.sketch(frame()); }).*layer;
    };
    return add<LivePicture>(std::move(name), source).setScale(spec_.scale);
}

}  // namespace cars
