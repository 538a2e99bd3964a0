// Finding a car's parts, and their variants and paint. Wheels and whole designs are in car_fitting.cpp.
#include "cars/car.h"

#include "base/log.h"
#include "career/tables/car_models.h"
#include "cars/blueprint/blueprint.h"
#include "cars/cabin/cabin_parts.h"
#include "cars/car_view.h"
#include "stage/canvas.h"
#include "stage/text.h"

namespace cars {
namespace {

constexpr career::DrawingChildren kPlates{{"fskirt.plate"}, {}, {"rskirt.plate"}};
constexpr int kRegisteredPlate = 2;

stage::ColourTransform flat(career::Rgb colour) {
    return stage::ColourTransform::flat(colour.red, colour.green, colour.blue);
}

}  // namespace

Car::Car(const stage::Node& holder) {
    for (const auto& child : holder.children()) {
        // Children that are not car drawings are passed over, and of two drawings with the same
        // view the later one counts.
        if (auto* drawing = dynamic_cast<CarView*>(child.get())) setView(drawing->view(), *drawing);
    }
}

Car::operator bool() const {
    return std::ranges::any_of(career::kViews, [this](View view) { return has(view); });
}

stage::Node& Car::operator[](View view) const {
    // A missing view ends the program here, so callers that can do without one have to ask has
    // first.
    if (!has(view)) qFatal("The car has no %s view", career::kViewNames[view].data());
    return *views_[view];
}

void Car::show(View view) const {
    for (const View other : career::kViews) {
        // The other views are hidden even if the car lacks the one asked for, which leaves nothing
        // showing.
        if (has(other)) views_[other]->setVisible(other == view);
    }
}

stage::Node* Car::find(const career::DrawingChild& child) const {
    stage::Node* node = views_[child.view].get();
    // Goes down one name at a time: rimsf.rimcolour first finds rimsf and drops six characters,
    // then finds rimcolour within it. A missing step ends the walk with null, and an empty path
    // gives the view itself.
    for (std::string_view rest = child.path; node && !rest.empty();) {
        const std::string_view name = rest.substr(0, rest.find('.'));
        node = node->find(name);
        // The last name has no dot after it, so the length is capped; removing more than is left
        // would be undefined.
        rest.remove_prefix(std::min(name.size() + 1, rest.size()));
    }
    return node;
}

std::vector<stage::Node*> Car::find(const career::DrawingChildren& children) const {
    std::vector<stage::Node*> found;
    for (const career::DrawingChild& child : children) {
        // Missing children are left out and the order is kept, so the first entry, which the
        // reading methods rely on, is the first that exists.
        if (stage::Node* node = find(child)) found.push_back(node);
    }
    return found;
}

int Car::frameOf(const career::DrawingChildren& children) const {
    const auto found = find(children);
    // One part speaks for the whole kind, which holds as long as showFrame sets its parts
    // together.
    return found.empty() ? career::kStockVariant : found.front()->frame();
}

void Car::showFrame(const career::DrawingChildren& children, int frame) const {
    for (stage::Node* node : find(children)) node->gotoFrame(frame);
}

int Car::variant(PartCategory kind) const {
    return frameOf(career::partKind(kind).children);
}

int Car::variantCount(PartCategory kind) const {
    const auto found = find(career::partKind(kind).children);
    return found.empty() ? 1 : found.front()->frameCount();
}

// Changing the rear bumper reads the exhaust's variant and sets it again on whatever outlets there
// now are. The call goes only one level deep, as an exhaust is not a bumper.
void Car::showVariant(PartCategory kind, int variant) const {
    showFrame(career::partKind(kind).children, variant);
    // Another bumper may bring a second outlet, which has to match the first.
    if (kind == PartCategory::RearBumper) showVariant(PartCategory::Exhaust, this->variant(PartCategory::Exhaust));
}

void Car::paint(PaintCategory area, career::Rgb colour, int outlineShade) const {
    for (const career::PaintArea& covered : career::kColouredAreas) {
        // One category may cover several coloured areas, so the whole table is searched rather
        // than a single entry looked up.
        if (!career::paintArea(area).covers(covered)) continue;
        for (stage::Node* part : find(covered.children)) {
            // An overlay takes the colour on the part itself. Other parts must have children named
            // fill and outline, the latter coloured in a darker shade.
            if (covered.coat == career::Coat::Overlay) {
                part->setColour(flat(colour));
            } else {
                (*part)["fill"].setColour(flat(colour));
                (*part)["outline"].setColour(flat(colour.darker(outlineShade)));
            }
        }
    }
}

double Car::alphaOf(PaintCategory overlay) const {
    const auto found = find(career::paintArea(overlay).children);
    return found.empty() ? career::kStockOverlayAlpha : found.front()->alpha();
}

void Car::setAlpha(PaintCategory overlay, double alpha) const {
    for (stage::Node* node : find(career::paintArea(overlay).children)) node->setAlpha(alpha);
}

void Car::showPlate(const QString& text) const {
    for (stage::Node* plate : find(kPlates)) {
        // The frame is changed first, so that the lettering is looked up on the plate that will be
        // showing.
        plate->gotoFrame(kRegisteredPlate);
        if (auto* lettering = dynamic_cast<stage::Text*>(plate->find("plateText"))) lettering->setText(text);
    }
}

void Car::addSeatPattern(const QImage& pattern) const {
    // No more of a photograph than this is ever seen.
    const QBrush tiles(pattern.copy(pattern.rect() & kPatternArea.toRect()));
    for (const stage::Node* seat : find(career::partKind(PartCategory::FrontSeats).children)) {
        // Seats without such a canvas are skipped, so this can be called whichever variant is
        // showing.
        if (auto* surface = dynamic_cast<stage::Canvas*>(seat->find("custompattern"))) {
            surface->fillRect(kPatternArea, tiles);
        }
    }
}

Car fillHolder(stage::Node& holder, int modelId, std::span<const View> views) {
    // Has to come before the holder is emptied, because the CarView constructor throws for an
    // unknown model and the old drawings would be gone by then.
    if (!career::findModel(modelId)) {
        qCWarning(trace) << "There is no car model" << modelId;
        return {};
    }
    holder.clear();
    for (const View view : views) holder.add<CarView>(modelId, view);
    return Car(holder);
}

Car fillHolder(stage::Node& holder, int modelId, View view) {
    // The span points at this function's own parameter, which lives until the call returns.
    return fillHolder(holder, modelId, std::span(&view, 1));
}

career::Rgb factoryPaint(int modelId) {
    const career::CarModel* model = career::findModel(modelId);
    if (!model) return career::kStockRed;
    const QColor paint = blueprint(model->stem).paint;
    return {paint.red(), paint.green(), paint.blue()};
}

}  // namespace cars
