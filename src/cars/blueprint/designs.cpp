/*
 * Finds the design that a car wears for a given kind of part and variant number. The first request
 * for a kind reads its whole catalogue from JSON and keeps it. Low variant numbers lead to the
 * style named in the blueprint; higher ones index a list that depends on whether the car is open.
 */
#include "cars/blueprint/designs.h"

#include <QJsonArray>

namespace cars {
namespace {

using enum PartCategory;

struct Catalogue {
    std::map<QString, Design> stock;
    std::vector<Design> variants;
    /// What a car without a roof gets instead, if anything.
    std::vector<Design> openVariants;

    // designCount() and design() must both choose their list here, or the count would not match
    // the variants that can be fetched.
    const std::vector<Design>& variantsFor(const Blueprint& car) const {
        return car.open && !openVariants.empty() ? openVariants : variants;
    }
};

// The first word is the material and the rest its shapes: "chrome 0,0 10,0" gives "chrome" and
// "0,0 10,0".
void append(std::vector<Piece>& pieces, const QJsonValue& list) {
    for (const auto& entry : list.toArray()) {
        const QString text = entry.toString();
        pieces.push_back({text.section(' ', 0, 0), text.section(' ', 1)});
    }
}

Design parse(const QJsonObject& json) {
    Design design{.name = json["name"].toString(),
                  .keepsStock = json["keepsStock"].toBool(),
                  .plate = parseKeys(json["plate"].toString()),
                  .outlets = parseKeys(json["outlets"].toString())};
    for (const View view : career::kViews) {
        // The front and rear share these pieces, which come before the view's own in the list.
        if (view != View::Side) append(design.pieces[view], json["ends"]);
        append(design.pieces[view], json[QLatin1String(career::kViewNames[view].data())]);
    }
    return design;
}

Catalogue read(PartCategory kind) {
    const QJsonObject json = readAsset(QString("parts/%1.json").arg(career::partKind(kind).key.data()));
    Catalogue catalogue;
    for (const auto& entry : json["stock"].toArray()) {
        Design design = parse(entry.toObject());
        // Stock designs keep the model's trim whatever the file says.
        design.keepsStock = true;
        catalogue.stock[design.name] = design;
    }
    for (const auto& entry : json["variants"].toArray()) catalogue.variants.push_back(parse(entry.toObject()));
    for (const auto& entry : json["open"].toArray()) catalogue.openVariants.push_back(parse(entry.toObject()));
    return catalogue;
}

const Catalogue& catalogue(PartCategory kind) {
    static std::map<PartCategory, Catalogue> known;
    const auto found = known.find(kind);
    // read() runs only on a miss, as the conditional evaluates just one branch.
    return (found != known.end() ? found : known.emplace(kind, read(kind)).first)->second;
}

QString stockStyle(PartCategory kind, const Blueprint& car) {
    switch (kind) {
        case Spoiler: return car.spoiler;
        case Mirrors: return car.mirrors;
        case Handles: return car.handles;
        case Antenna: return car.antennaX ? "mast" : "none";
        default: return "none";
    }
}

}  // namespace

int designCount(PartCategory kind, const Blueprint& car) {
    return 1 + static_cast<int>(catalogue(kind).variantsFor(car).size());
}

const Design& design(PartCategory kind, const Blueprint& car, int variant) {
    // Variant 2 is the first entry of the list, index 0. A number past the end makes at() throw.
    if (variant > career::kStockVariant)
        return catalogue(kind).variantsFor(car).at(static_cast<std::size_t>(variant - 2));
    static const Design plain{.name = "none", .keepsStock = true};
    const QString style = stockStyle(kind, car);
    // "none" never reaches the catalogue, so it needs no stock entry; any other style without one
    // throws.
    return style == plain.name ? plain : catalogue(kind).stock.at(style);
}

}  // namespace cars
