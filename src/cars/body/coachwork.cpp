/*
 * Prepares the shell, glass and fittings of one view once, so that each part can then be cut from
 * them. The constructor sorts the blueprint's shapes: those with an owner wait in features_ until
 * addStock() puts them on that part, and the rest go straight into the trim. Trim and lamps also
 * leave holes, which addSheet() cuts from every panel made by addPanel().
 */
#include "cars/body/coachwork.h"

namespace cars {
namespace {

using enum PartCategory;

/// Room around the shell for kits that reach beyond it.
constexpr QMargins kKitRoom(30, 12, 30, 24);

bool isOneOf(const Material& material, std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, std::string_view(material.name)) > 0;
}

}  // namespace

// Only a reference to the body is kept, so the body must outlive this object. The lamps' embossing
// must come before the trim's sculpting is moved into the surface, or it would be lost from it.
Coachwork::Coachwork(const cars::Body& of) : body(of), shell(of.shell()), glass(of.glass()), cuts_(of.cuts()) {
    for (const Material& material : materials()) {
        for (const Line& line : body.shapes(material.name, material.ends())) {
            const std::optional<PartCategory> owner = ownerOf(material, line);
            if (owner) {
                features_.push_back({&material, line, owner});
            } else {
                material.apply(trim_, body, line, shell);
            }
        }
    }
    for (const Layer& layer : trim_.layers()) {
        if (hidesPaint(layer)) holes_.push_back(layer.base.path);
    }
    for (const Line& lamp : body.shapes("head") + body.shapes("tail")) {
        trim_.emboss(lamp, 25 * body.mm, -0.35);
        holes_.push_back(area(lamp));
    }

    for (const Line& spare : body.shapes("spare")) {
        const QRectF tyre = spare.boundingRect();
        if (body.view == View::Rear) holes_.push_back(disc(tyre.center(), tyre.width() / 2 - 2));
    }

    // What the trim does to the metal shows on every panel.
    std::vector<Sculpting> work = std::exchange(trim_.sculpting, {});
    // The bare form goes first because EndBody's sets the slopes of a cell outright, and would
    // wipe out any work done before it.
    work.insert(work.begin(), body.form());
    surface_ = std::make_shared<Surface>(body.outline().boundingRect().toAlignedRect() + kKitRoom, std::move(work));
}

// Fixed owners are settled by material name before position is tried. By position only bumpers and
// skirts can claim a shape, and the first matching cut wins; without an owner it stays in the trim
// for good.
std::optional<PartCategory> Coachwork::ownerOf(const Material& material, const Line& line) const {
    if (material.sculptsOnly()) return std::nullopt;
    if (isOneOf(material, {"scoop"})) return Hood;
    if (isOneOf(material, {"popup"})) return Headlights;
    if (body.view == View::Rear && isOneOf(material, {"seam"})) return Trunk;
    if (body.isSide() && isOneOf(material, {"flap", "painted", "skin"})) return PartCategory::Body;

    const QRectF bounds = line.boundingRect();
    // From the side the wings lie above the bumpers, and would cover whatever crossed the seam.
    const Point probe(bounds.center().x(), body.isSide() ? bounds.top() + 5 : bounds.center().y());
    for (const auto& [panel, cutter] : cuts_) {
        if ((panel == FrontBumper || panel == RearBumper || panel == SideSkirts) && cutter.contains(probe))
            return panel;
    }
    return std::nullopt;
}

Lines Coachwork::lamps(const QString& field) const {
    Lines all;
    for (const Line& lamp : body.shapes(field)) {
        // A lamp whose bounds lie wholly on the shell skips the path intersection. One that is
        // wholly off it comes out empty and is dropped.
        const Line shown = shell.contains(lamp.boundingRect()) ? lamp : (area(lamp) & shell).toFillPolygon();
        if (!shown.isEmpty()) all << shown;
    }
    return all;
}

void Coachwork::addSheet(Part& part, const Path& sheet, const std::vector<Path>& neighbours) const {
    const QRectF bounds = sheet.boundingRect();
    Layer& layer = part.add(Layer::Finish::Bodywork, sheet);
    layer.with(sheet.translated(0.7, 0.9), white(0.13), 0.7).with(sheet, black(0.4), 1);
    for (const auto* paths : {&neighbours, &holes_}) {
        // Only paths whose bounds meet the sheet are copied, since the others could remove nothing
        // from it.
        std::ranges::copy_if(*paths, std::back_inserter(layer.cutouts),
                             [&](const Path& path) { return path.boundingRect().intersects(bounds); });
    }
    for (const Line& stripe : body.shapes("stripe")) layer.with(area(stripe), rgb(0xf4f4f0, 0.8));
}

// Cuts are taken in order, and a panel gives way to those before it: in the rear view the trunk
// yields to the bumper, and the roof to both. An apron instead covers its neighbours, but is kept
// out of the wheel arches. Without one the whole shell is returned, even though the sheet added is
// smaller.
Path Coachwork::addPanel(Part& part, PartCategory kind, const Path& apron) const {
    std::vector<Path> neighbours;
    Path whole = shell;
    for (const auto& [panel, cutter] : cuts_) {
        if (panel == kind) {
            const Path sheet = shell & cutter;
            if (!apron.isEmpty()) whole = sheet + (apron - body.arches());
            addSheet(part, apron.isEmpty() ? sheet : whole, apron.isEmpty() ? neighbours : std::vector<Path>());
        } else {
            neighbours.push_back(cutter);
        }
    }
    // The body is what the other panels leave.
    if (kind == PartCategory::Body) addSheet(part, shell, neighbours);
    return whole;
}

// Call this only for a part that keeps the model's own fittings, as it adds each shape the
// constructor assigned to that kind.
void Coachwork::addStock(Part& part, PartCategory kind) const {
    for (const Feature& feature : features_) {
        if (feature.owner == kind) feature.material->apply(part, body, feature.line, shell);
    }
}

}  // namespace cars
