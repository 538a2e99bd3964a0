/*
 * Keeps a record for each car model and moves its drawings between nodes. select() puts what is in
 * `myCar_` on `shelf_` and fetches the views of the new model; carAt() builds a model's drawings
 * the first time they are needed. A drawing has one parent at a time, so lending it takes it from
 * wherever it was.
 */
#include "tweak/collection.h"

namespace tweak {
namespace {

const career::CarModel& modelAt(int position) {
    return *career::tweakModels()[static_cast<std::size_t>(position)];
}

}  // namespace

Collection::Collection(stage::Node& myCar) : myCar_(myCar), models_(career::tweakModels().size()) {
    // Until the player paints a model, its record holds the colours that its drawings show.
    for (int position = 0; position < count(); ++position) {
        model(position).design.setColour(career::PaintCategory::FullSpray, cars::factoryPaint(modelAt(position).id));
    }
    dumpCar();
}

int Collection::carID() const {
    return modelAt(position_).tweakId;
}

void Collection::select(int position) {
    position_ = std::clamp(position, 0, count() - 1);
    dumpCar();
}

void Collection::selectView(cars::View view) {
    viewselected_ = view;
    car().show(view);
}

stage::Node& Collection::lend(int position, cars::View view, stage::Node& holder) {
    return holder.adopt(carAt(position)[view].detach()).show();
}

// Each detach shortens the list, so the next child is again at index 0.
void Collection::takeBack(stage::Node& holder) {
    while (holder.childCount() > 0) shelf_.adopt(holder.childAt(0).detach());
}

void Collection::dumpCar() {
    takeBack(myCar_);
    retrieveCar();
}

void Collection::retrieveCar() {
    for (const cars::View view : career::kViews) {
        if (car()[view].parent() != &myCar_) lend(position_, view, myCar_);
    }
    // Comes last, because lend() shows every drawing that it moves.
    car().show(viewselected_);
}

const cars::Car& Collection::carAt(int position) {
    auto& [car, design] = model(position);
    if (car) return car;

    // A temporary parent; the drawings must reach the shelf before it is destroyed at the end of
    // this call.
    stage::Node delivery;
    car = cars::fillHolder(delivery, modelAt(position).id);
    takeBack(delivery);
    // Lit in black, so that it shows as soon as it is painted.
    car.paint(cars::PaintCategory::Glow, design.colour(cars::PaintCategory::Glow));
    car.setGlowAlpha(design.glowAlpha);
    return car;
}

}  // namespace tweak
