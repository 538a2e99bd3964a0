/*
 * Loads each drawing once and hands out pictures that draw from it on demand. svg finds the
 * document, then makes or reuses the picture for the id; an empty id means the whole drawing. The
 * paint functions hold a reference to the document and lock it while they use its renderer.
 */
#include "stage/svg.h"

#include <map>
#include <mutex>

#include <QSvgRenderer>

#include "stage/text.h"

namespace stage {
namespace {

/// A parsed file. Its renderer keeps state while it draws, so its pictures take turns.
struct Document {
    QSvgRenderer renderer;
    std::mutex drawing;
    std::map<QString, PicturePtr> pictures;
};

Document& document(const QString& name) {
    // Map entries stay where they are when others are added, so the references held by pictures
    // remain valid.
    static std::map<QString, Document> documents;
    const auto [entry, isNew] = documents.try_emplace(name);
    if (isNew) {
        loadFonts();
        if (!entry->second.renderer.load(":/assets/" + name + ".svg")) qFatal("No drawing %s", qPrintable(name));
    }
    return entry->second;
}

PicturePtr whole(Document& file) {
    const QRectF area = file.renderer.viewBoxF();
    const auto paint = [&file, area](QPainter& painter) {
        const std::scoped_lock lock(file.drawing);
        // The clip is the view box widened to whole device pixels and mapped back: a right edge at
        // 10.4 clips at 11, which spares the partly covered pixels.
        painter.setClipRect(
            painter.transform().inverted().mapRect(QRectF(painter.transform().mapRect(area).toAlignedRect())));
        file.renderer.render(&painter, area);
    };
    return drawn(area, paint, Threading::Any);
}

PicturePtr element(Document& file, const QString& id) {
    if (!file.renderer.elementExists(id)) return nullptr;
    const QRectF own = file.renderer.boundsOnElement(id);
    const QTransform ancestors = file.renderer.transformForElement(id);
    const auto paint = [&file, id, own, ancestors](QPainter& painter) {
        const std::scoped_lock lock(file.drawing);
        // The element's own bounds leave out its parents' transforms, so these are applied here,
        // beneath the painter's existing transform.
        painter.setTransform(ancestors, true);
        file.renderer.render(&painter, id, own);
    };
    return drawn(ancestors.mapRect(own), paint, Threading::Any);
}

}  // namespace

PicturePtr svg(const QString& name) {
    return svg(name, {});
}

PicturePtr svg(const QString& name, const QString& id) {
    Document& file = document(name);
    const auto [entry, isNew] = file.pictures.try_emplace(id);
    // A null for an unknown id is stored too, so it is looked up only once.
    if (isNew) entry->second = id.isEmpty() ? whole(file) : element(file, id);
    return entry->second;
}

}  // namespace stage
