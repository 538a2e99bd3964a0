#pragma once

#include <array>
#include <optional>

#include <QColor>
#include <QHash>
#include <QJsonObject>

#include "cars/view.h"

namespace cars {

/// A model as data, in millimetres. assets/blueprints/README.md explains every field.
struct Blueprint {
    double length = 0;
    double width = 0;
    double height = 0;
    /// The length of the side view, in its own units.
    double drawnLength = 0;
    /// From the nose; the front axle first.
    std::array<double, 2> axles{};
    double sill = 0;

    double tyreDiameter = 0;
    double rimDiameter = 0;
    int rimDesign = 0;
    QColor rimColour;
    double archRadius = 0;
    double archFlare = 0;
    double cladding = 0;
    QString archShape;

    double seatX = 0;
    double headHeight = 0;
    std::optional<double> backSeatX;

    double spoilerX = 0;
    std::optional<double> antennaX;
    QString spoiler;
    QString mirrors;
    QString handles;
    QString headlamps;
    int beams = 0;
    QString taillamps;
    QColor paint;

    bool open = false;
    bool offroad = false;
    bool cycleFenders = false;

    QString section;
    double rearFloor = 0;
    career::PerView<double> plateHeight;
    /// The lines and shapes of each view by name, as they are written.
    career::PerView<QHash<QString, QString>> fields;
};

/// Read on first use. Throws if the file is missing or broken.
const Blueprint& blueprint(std::string_view stem);

/// An embedded JSON file; throws likewise.
QJsonObject readAsset(const QString& path);

}  // namespace cars
