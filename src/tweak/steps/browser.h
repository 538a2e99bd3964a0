#pragma once

#include "tweak/steps/step.h"

namespace tweak {

/// Step 1: choosing a model, one by one or from a grid, and saving or loading its design.
class Browser final : public Step {
public:
    explicit Browser(Visit& visit);

    /// Whether the grid is now shown.
    base::Signal<bool> gridToggled;

private:
    void addActions();
    void step(int by);
    void displayAll(int page);
    void addCell(int position, int row, int column);
    void clearGrid();
    void returnDisplayOne(int position);
    void showNextBackButtons();

    Collection& collection_;
    stage::Node& grid_;
    stage::Node& back_;
    stage::Node& next_;
    stage::Text& counter_;
    /// From 0; none in the single view.
    std::optional<int> page_;
};

}  // namespace tweak
