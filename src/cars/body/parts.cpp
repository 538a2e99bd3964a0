/*
 * Builds the layers of one variant of one part category. Lamps and tint have drawing functions of
 * their own, while every other category goes through its Design: panel first, then trim and stock
 * details, then the design's pieces on top. variantCount and drawPart split the categories in the
 * same way and have to be changed together. Variant numbers start at the stock one, so the lists
 * of other styles are indexed from variant 2.
 */
#include "cars/body/parts.h"

#include "cars/body/glazing.h"
#include "cars/body/treatments.h"
#include "cars/fittings/lens.h"
#include "cars/fittings/surfaces.h"

namespace cars {
namespace {

using enum PartCategory;

constexpr double kSideOnSquash = 0.72;

template <std::size_t N>
QString lampStyle(const QString& stock, const std::array<const char*, N>& others, int variant) {
    // With three other styles variantCount gives 4, and variant 4 takes index 2, the last. A
    // number outside the list makes at() throw.
    return variant == career::kStockVariant ? stock : others.at(static_cast<std::size_t>(variant - 2));
}

Part headlights(const Coachwork& coach, int variant) {
    const auto& body = coach.body;
    const QString style = lampStyle(body.car.headlamps, kHeadlampVariants, variant);
    const double squash = body.isSide() ? kSideOnSquash : 1;
    Part part;
    Lines lamps = coach.lamps("head");
    // The car's own details are drawn only with stock lamps, and before the lamps so that they lie
    // beneath them.
    if (variant == career::kStockVariant) {
        coach.addStock(part, Headlights);
    } else {
        // Aftermarket lamps are set into the lids of pop-up ones.
        lamps += coach.lamps("popup");
    }
    // In side view a lamp shows at most two beams, so a car with four gets two there and a car
    // with one keeps one.
    for (const Line& lamp : lamps) {
        headlamp(part, lamp, body.outward(lamp), squash, style,
                 body.isSide() ? std::min(body.car.beams, 2) : body.car.beams);
    }
    return part;
}

Part taillights(const Coachwork& coach, int variant) {
    const auto& body = coach.body;
    const QString style = lampStyle(body.car.taillamps, kTaillampVariants, variant);
    Part part;
    for (const Line& lamp : coach.lamps("tail"))
        taillamp(part, lamp, body.outward(lamp), body.isSide() ? kSideOnSquash : 1, style);
    return part;
}

/// The pressed hollow for the plate, on whichever panel it falls.
void addPlateRecess(Part& part, const Coachwork& coach, PartCategory kind) {
    const auto& body = coach.body;
    const Point plate = body.at(0, body.car.plateHeight[body.view]);
    // The picture's y grows downwards. A plate centred below the rear skirt line, measured at the
    // car's middle, belongs to the bumper, and otherwise to the trunk. Exactly one of the two
    // therefore gets the hollow, and other categories leave here.
    if (kind != (plate.y() > crossY(body.line("rskirt"), kCentreX).mid() ? RearBumper : Trunk)) return;
    // The keys are measured from the plate's centre and then moved there. The white at the foot of
    // the gradient is the lower lip catching the light.
    const Path recess = area(closedCurve(parseKeys(u"r7 -58,-24 58,-24 52,23 -52,23")).translated(plate));
    part.add(Layer::Finish::Shadow, recess,
             downward(recess.boundingRect(),
                      {{0, black(0.55)}, {0.25, black(0.2)}, {0.9, black(0.04)}, {0.96, white(0.4)}}));
}

/// From behind, an open car shows the inside of its windscreen frame, which is trimmed and not painted.
void lineWindscreenFrame(Part& part, const Coachwork& coach) {
    const Line screen = looped(coach.body.shapes("screen").first());
    // Stops 2 units above the screen's lowest edge, so that the trim follows the sides and top of
    // the frame but not its foot.
    const Path aboveDeck = slab(0, 0, kViewBox.right(), screen.boundingRect().bottom() - 2);
    plastic(part, thickened(screen, 70 * coach.body.mm) & coach.shell & aboveDeck);
}

Part designed(const Coachwork& coach, PartCategory kind, const Design& design) {
    const auto& body = coach.body;
    const std::vector<Frame> frames = body.framesOf(kind);
    Part part;

    // The apron has to be known before the panel is made, because addPanel takes its shape. It is
    // traced in the first frame only, and if a design has several apron pieces the last one
    // counts.
    Path apron;
    for (const Piece& piece : design.pieces[body.view]) {
        if (piece.material == "apron") apron = area(frames.front().trace(piece.shapes));
    }
    if (!apron.isEmpty()) formApron(part, body, apron.boundingRect());
    const Path bodywork = coach.addPanel(part, kind, apron);
    if (body.view == View::Rear) addPlateRecess(part, coach, kind);
    if (body.view == View::Rear && body.car.open && kind == Roof) lineWindscreenFrame(part, coach);
    addArchTrim(part, coach, kind);
    if (design.keepsStock) coach.addStock(part, kind);

    for (const Piece& piece : design.pieces[body.view]) {
        // The apron has already gone into the panel. A piece that applyTreatment handles is
        // finished too, and only the remaining ones are looked up as materials.
        if (piece.material == "apron" || applyTreatment(part, coach, kind, piece)) continue;
        const Material& stuff = material(piece.material);
        // A category with several frames gets the piece once in each.
        for (const Frame& frame : frames) {
            for (const Line& line : frame.trace(piece.shapes, stuff.ends())) stuff.apply(part, body, line, bodywork);
        }
    }
    return part;
}

}  // namespace

int variantCount(PartCategory kind, const Blueprint& car) {
    // The lamps' stock style comes from the car and is not in the lists, hence the one added.
    switch (kind) {
        case Headlights: return 1 + static_cast<int>(kHeadlampVariants.size());
        case Taillights: return 1 + static_cast<int>(kTaillampVariants.size());
        case Tint: return kTintFilms;
        default: return designCount(kind, car);
    }
}

Part drawPart(const Coachwork& coach, PartCategory kind, int variant) {
    switch (kind) {
        case Headlights: return headlights(coach, variant);
        case Taillights: return taillights(coach, variant);
        case Tint: return tintFilm(coach, variant);
        default: return designed(coach, kind, design(kind, coach.body.car, variant));
    }
}

Point platePlace(const cars::Body& body, const Design& bumper) {
    // A design without a place for the plate leaves it where the car has it in this view.
    // Otherwise the first entry counts, measured in the front bumper's first frame.
    if (bumper.plate.empty()) return body.at(0, body.car.plateHeight[body.view]);
    return body.framesOf(FrontBumper).front().place(bumper.plate[0].x, bumper.plate[0].y);
}

}  // namespace cars
