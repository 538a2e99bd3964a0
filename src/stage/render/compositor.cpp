/*
 * Turns a draw list into pixels in two steps. `realise` gives the rasters their images: pictures
 * come from the shared cache or are painted, partly on worker threads, and layers are then
 * composed, inner before outer. `composite` cuts the area into bands and blends the whole list
 * into each, bottom first, with the bands spread over threads. A list must be realised before it
 * is composited, since `composite` only reads the images.
 */
#include "stage/render/compositor.h"

#include "stage/parallel.h"
#include "stage/render/raster_cache.h"

namespace stage {
namespace {

constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
/// A band of this many pixels stays in the processor's cache while every blit passes over it.
constexpr int kBandPixels = 64 * 1024;

void rasterise(Raster& raster) {
    raster.image = QImage(raster.rect.size(), kFormat);
    raster.image.fill(Qt::transparent);
    QPainter painter(&raster.image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, raster.antialiased);
    // The picture is scaled first and shifted after. At scale 2 its point (10, 5) lies at (20, 10)
    // in the raster's space, and with a rectangle from (-1, -1) it falls on pixel (21, 11).
    painter.translate(-raster.rect.topLeft());
    painter.scale(raster.scale.width(), raster.scale.height());
    raster.picture->paint(painter);
}

/// Finds out what a list lacks, then makes it: pictures side by side, layers from the inside out.
class Realiser {
public:
    explicit Realiser(Layers known) : known_(std::move(known)) {}

    Layers run(const DrawList& list) {
        gather(list, true);
        paintPictures();
        // `gather` put the parts of a layer before the layer itself, so they have their images
        // when its turn comes.
        for (Raster* raster : waiting_) {
            if (raster->picture) {
                // Several rasters may share a key, and only one of them was painted; the others
                // get the same pixels here.
                raster->image = cache_.find(raster->key);
            } else {
                composeLayer(*raster);
            }
        }
        cache_.trim();
        return std::move(layers_);
    }

private:
    /// What lies inside a layer at hand is not needed, but is kept warm for the moment that the layer changes.
    void gather(const DrawList& list, bool needed) {
        for (const Blit& blit : list) {
            Raster& raster = *blit.raster;
            // A bitmap that is drawn from its own pixels has neither picture nor layer, and
            // already brings its image.
            if (raster.picture) {
                raster.image = cache_.find(raster.key);
                if (needed && raster.image.isNull()) missing_.emplace(raster.key, &raster);
            } else if (!raster.layer.empty()) {
                if (const auto found = known_.find(raster.key); found != known_.end()) {
                    // The layer is carried over to this paint's result. The copies share their
                    // data, which also stops `spareImage` from taking it.
                    raster.image = layers_[raster.key] = found->second;
                }
                gather(raster.layer, needed && raster.image.isNull());
            }
            // Comes after the recursion, which gives the order from the inside out.
            if (needed && raster.image.isNull()) waiting_.push_back(&raster);
        }
    }

    void paintPictures() {
        std::vector<Raster*> anywhere;
        std::vector<Raster*> here;
        std::unordered_map<std::uint64_t, int> scales;
        // `missing_` has one entry for each key, so a picture wanted at two scales counts 2 and
        // both its rasters are painted on this thread.
        for (const auto& [key, raster] : missing_) ++scales[raster->picture->id()];
        for (const auto& [key, raster] : missing_) {
            // A picture wanted at two scales must not meet itself on another thread.
            const bool alone = scales[raster->picture->id()] == 1;
            (raster->picture->concurrent() && alone ? anywhere : here).push_back(raster);
        }
        // Largest first, so that a big picture does not start last and keep everyone waiting.
        std::ranges::sort(anywhere, std::greater(),
                          [](const Raster* raster) { return raster->rect.width() * raster->rect.height(); });
        inParallel(
            anywhere.size(), [&](std::size_t i) { rasterise(*anywhere[i]); },
            [&] {
                for (Raster* raster : here) rasterise(*raster);
            });
        // The cache is filled here, on one thread, after the workers have finished.
        for (const auto& [key, raster] : missing_) cache_.insert(*raster);
    }

    void composeLayer(Raster& raster) {
        QImage& image = layers_[raster.key];
        // A layer with the same key may have been composed a moment ago for another blit.
        if (image.isNull()) {
            image = spareImage(raster.rect.size());
            composite(raster.layer, image, raster.rect.topLeft(), raster.rect, Qt::transparent);
        }
        raster.image = image;
    }

    /// A layer that changes at every paint takes over its last pixels: fresh pages cost more than composing it does.
    QImage spareImage(QSize size) {
        // `isDetached` is false while a raster or the new layers share the pixels, so nothing
        // still in use is painted over. The exchange leaves a null image behind, so one is not
        // handed out twice. Old pixels do not matter, as `composite` fills each band first.
        for (auto& [key, image] : known_) {
            if (image.size() == size && image.isDetached()) return std::exchange(image, {});
        }
        return {size, kFormat};
    }

    RasterCache& cache_ = RasterCache::shared();
    Layers known_;
    Layers layers_;
    std::unordered_map<std::uint64_t, Raster*> missing_;
    std::vector<Raster*> waiting_;
};

void paintBlit(QPainter& painter, const Blit& blit, const QRect& band) {
    const QRect touched = blit.bounds & band;
    if (touched.isEmpty()) return;
    const Raster& raster = *blit.raster;

    // The clip is set while the painter still works in the target's pixels; set after the blit's
    // transform, it would be turned and scaled with it.
    painter.setTransform(QTransform::fromTranslate(-band.x(), -band.y()));
    painter.setClipRect(touched);
    painter.setTransform(blit.transform, true);
    painter.setOpacity(blit.alpha);
    painter.setCompositionMode(blit.blend);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, blit.smooth);
    painter.setRenderHint(QPainter::Antialiasing, blit.smooth && blit.transform.isRotating());
    if (blit.colour.isIdentity()) {
        painter.drawImage(raster.rect.topLeft(), raster.image);
        return;
    }
    // Only the pixels that this band needs are recoloured. Smoothing also reads neighbours, and
    // without the margin the seams between bands would show.
    const int margin = blit.smooth ? 2 : 0;
    const QRect used =
        blit.transform.inverted().mapRect(QRectF(touched)).toAlignedRect().adjusted(-margin, -margin, margin, margin) &
        raster.rect;
    if (!used.isEmpty())
        painter.drawImage(used.topLeft(), blit.colour.apply(raster.image, used.translated(-raster.rect.topLeft())));
}

std::vector<QRect> bandsOf(const QRegion& area) {
    std::vector<QRect> bands;
    for (const QRect& rect : area) {
        // An area 1920 wide gets 65536 / 1920 = 34 rows a band, so 1080 rows make 32 bands, the
        // last of 26 rows. Very wide areas still get one row.
        const int rows = std::max(kBandPixels / rect.width(), 1);
        for (int top = rect.top(); top <= rect.bottom(); top += rows)
            bands.push_back(QRect(rect.left(), top, rect.width(), rows) & rect);
    }
    return bands;
}

}  // namespace

Layers realise(const DrawList& list, Layers known) {
    return Realiser(std::move(known)).run(list);
}

void composite(const DrawList& list, QImage& target, QPoint origin, const QRegion& area, const QColor& background) {
    if (target.isNull()) return;
    // `bits` detaches the image if it is shared, so it is called once here and the workers use the
    // bare pointer.
    uchar* const pixels = target.bits();
    const qsizetype stride = target.bytesPerLine();
    const std::vector<QRect> bands = bandsOf(area);
    inParallel(bands.size(), [&](std::size_t i) {
        const QRect& band = bands[i];
        const QPoint corner = band.topLeft() - origin;
        // The window is a view into the target's memory, not a copy. The bands do not overlap, so
        // no two threads write the same pixel.
        QImage window(pixels + corner.y() * stride + corner.x() * qsizetype{sizeof(QRgb)}, band.width(), band.height(),
                      stride, kFormat);
        window.fill(background);
        QPainter painter(&window);
        for (const Blit& blit : list) paintBlit(painter, blit, band);
    });
}

QImage paintOnce(const DrawList& list, QSize size, const QColor& background) {
    // The returned layers can be dropped, because the rasters in the list hold their images
    // themselves.
    realise(list, {});
    QImage image(size, kFormat);
    composite(list, image, {}, image.rect(), background);
    return image;
}

}  // namespace stage
