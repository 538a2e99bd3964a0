/*
 * Reads named rectangles from XML into a sorted map, and cuts the matching ones out of the sheet
 * on request.
 */
#include "stage/sprites/atlas.h"

#include <QFile>
#include <QXmlStreamReader>

namespace stage {

Atlas::Atlas(Texture sheet, const QByteArray& description) : sheet_(std::move(sheet)) {
    for (QXmlStreamReader xml(description); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"frame") continue;
        const QXmlStreamAttributes frame = xml.attributes();
        const auto number = [&](const char* name) { return frame.value(name).toDouble(); };
        // A missing or malformed number reads as 0, and a repeated name replaces the earlier area.
        areas_[frame.value("name").toString()] = {number("x"), number("y"), number("width"), number("height")};
    }
}

Atlas Atlas::embedded(const QString& name, Texture sheet) {
    QFile description(":/assets/" + name + ".xml");
    description.open(QIODevice::ReadOnly);
    return {std::move(sheet), description.readAll()};
}

std::vector<Texture> Atlas::frames(const QString& prefix) const {
    std::vector<Texture> found;
    // Names compare character by character, so "run10" comes before "run2" unless the numbers are
    // padded with zeros.
    for (const auto& [name, area] : areas_) {
        if (name.startsWith(prefix)) found.push_back(sheet_.cut(area));
    }
    return found;
}

}  // namespace stage
