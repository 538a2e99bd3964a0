#pragma once

#include "career/tables/car_models.h"
#include "cars/car.h"

namespace tweak {

/// The 70 models as the player has left them, and which of them is on show. A model's drawings are made when it is
/// first asked for and then kept: they move between holders, but are never copied.
class Collection {
public:
    /// Shows the first model in `myCar`.
    explicit Collection(stage::Node& myCar);

    int count() const { return static_cast<int>(models_.size()); }
    /// Of the model on show, from 0.
    int position() const { return position_; }
    int carID() const;
    const cars::Car& car() { return carAt(position_); }
    /// Its colours are kept up to date; all else is read from the drawings when it is saved.
    career::PartsColours& design() { return model(position_).design; }
    stage::Node& myCar() const { return myCar_; }

    /// Held to the models there are.
    void select(int position);
    void selectView(cars::View view);

    /// Moves one drawing of a model into `holder` and shows it.
    stage::Node& lend(int position, cars::View view, stage::Node& holder);
    /// Takes back what `holder` was lent, so that it can be destroyed.
    void takeBack(stage::Node& holder);
    /// Brings the lent drawings of the model on show back to `myCar`, and shows the selected view.
    void retrieveCar();

private:
    struct Model {
        cars::Car car;
        career::PartsColours design;
    };

    Model& model(int position) { return models_.at(static_cast<std::size_t>(position)); }
    const cars::Car& carAt(int position);
    void dumpCar();

    stage::Node& myCar_;
    stage::Node shelf_;
    std::vector<Model> models_;
    int position_ = 0;
    cars::View viewselected_ = cars::View::Front;
};

}  // namespace tweak
