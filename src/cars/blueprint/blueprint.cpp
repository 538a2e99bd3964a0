/*
 * Loads car models from embedded JSON and keeps each one for the life of the program. blueprint()
 * looks in its cache first; on a miss readAsset() loads the file and parse() copies it field by
 * field. Files that can't be read end in an exception, while absent keys quietly fall back to
 * defaults.
 */
#include "cars/blueprint/blueprint.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace cars {
namespace {

std::optional<double> optionalNumber(const QJsonValue& value) {
    return value.isDouble() ? std::optional(value.toDouble()) : std::nullopt;
}

// An absent number becomes 0 and an absent text empty, without an error. The initialisers must
// keep the order in which Blueprint declares its fields, or this won't compile.
Blueprint parse(const QJsonObject& json) {
    Blueprint car{
        .length = json["size"][0].toDouble(),
        .width = json["size"][1].toDouble(),
        .height = json["size"][2].toDouble(),
        .drawnLength = json["length"].toDouble(),
        .axles = {json["axles"][0].toDouble(), json["axles"][1].toDouble()},
        .sill = json["sill"].toDouble(),
        .tyreDiameter = json["wheel"][0].toDouble(),
        .rimDiameter = json["wheel"][1].toDouble(),
        .rimDesign = json["wheel"][2].toInt(),
        .rimColour = QColor(json["rimColour"].toString("#ccd2d9")),
        .archRadius = json["arch"][0].toDouble(),
        .archFlare = json["arch"][1].toDouble(),
        .cladding = json["cladding"].toDouble(),
        .archShape = json["archShape"].toString(),
        .seatX = json["seat"][0].toDouble(),
        .headHeight = json["seat"][1].toDouble(),
        .backSeatX = optionalNumber(json["seat"][2]),
        .spoilerX = json["spoiler"][1].toDouble(),
        .antennaX = optionalNumber(json["antenna"]),
        .spoiler = json["spoiler"][0].toString(),
        .mirrors = json["mirrors"].toString(),
        .handles = json["handles"].toString(),
        .headlamps = json["lamps"][0].toString(),
        .beams = json["lamps"][1].toInt(),
        .taillamps = json["lamps"][2].toString(),
        .paint = QColor(json["paint"].toString()),
        .open = json["open"].toBool(),
        .offroad = json["offroad"].toBool(),
        .cycleFenders = json["cycleFenders"].toBool(),
        .section = json["section"].toString(),
        .rearFloor = json["rear"]["floor"].toDouble(),
    };
    for (const View view : career::kViews) {
        const QJsonObject fields = json[QLatin1String(career::kViewNames[view].data())].toObject();
        car.plateHeight[view] = fields["plate"].toDouble();
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            // The plate height is a number, so this test keeps it out of the named shapes.
            if (field->isString()) car.fields[view].insert(field.key(), field->toString());
        }
    }
    return car;
}

}  // namespace

QJsonObject readAsset(const QString& path) {
    QFile file(":/assets/" + path);
    const QJsonDocument document =
        file.open(QFile::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    // A file that didn't open leaves an empty document, so this one test covers missing files, bad
    // JSON and a top-level array.
    if (!document.isObject()) throw std::runtime_error("Cannot read " + path.toStdString());
    return document.object();
}

const Blueprint& blueprint(std::string_view stem) {
    // References handed out stay valid, because map nodes don't move and nothing is erased. A
    // failed read throws before the insertion, so the next call tries again.
    static std::map<std::string, Blueprint, std::less<>> known;
    if (const auto found = known.find(stem); found != known.end()) return found->second;
    const std::string name(stem);
    return known.emplace(name, parse(readAsset(QString::fromStdString("blueprints/" + name + ".json")))).first->second;
}

}  // namespace cars
