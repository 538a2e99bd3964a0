/*
 * Writes pictures to disk and holds the catalogue of sheets; a page is first captured as an image,
 * then saved like any other.
 */
#include "sheet.h"

#include <iostream>
#include <stdexcept>

#include "stage/capture.h"
#include "ui/paint.h"

namespace sheets {

void Output::save(const QString& name, const QImage& image) const {
    const QString path = folder_.filePath(name + ".png");
    // A name may contain folders, as in "cars/4-...", so the parent folder is made first.
    if (!QFileInfo(path).dir().mkpath(".") || !image.save(path))
        throw std::runtime_error("Cannot write " + path.toStdString());
    std::cout << path.toStdString() << '\n';
}

void Output::save(const QString& name, const stage::Node& page, QSizeF size, double scale) const {
    QImage image = stage::capture(page, QRectF({}, size), scale);
    QPainter painter(&image);
    // Paints beneath what is already there, so the gradient shows only where the page is
    // transparent.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.fillRect(image.rect(), ui::downwards(image.rect(), {{0, ui::kNight}, {1, ui::kInk}}));
    painter.end();
    save(name, image);
}

std::map<QString, Sheet::Draw>& Sheet::catalogue() {
    // Created on first use, so constants in other files can register themselves whatever order the
    // files are initialised in.
    static std::map<QString, Draw> sheets;
    return sheets;
}

}  // namespace sheets
