#pragma once

#include "career/rules/dyno.h"
#include "ui/meter.h"
#include "ui/panel.h"
#include "ui/text_field.h"

namespace workshop {

class DynoGraph;

/// The dyno's printout and results, above either its controls or, during a run, its rev counter.
class DynoPanel final : public ui::Panel {
public:
    DynoPanel(const career::Profile& profile, const career::UserCar& car);

    const QString& typedShiftPoint() const { return shiftPoint_->text(); }
    DynoGraph& graph() const { return *graph_; }

    /// Clears the last run away, and puts the rev counter in place of the controls.
    void resetDyno();
    void showRevs(const career::DynoSweep& sweep);
    void dynoResults(const career::DynoSweep& sweep);

    base::Signal<> startPressed;
    base::Signal<> savePressed;

private:
    void addNames(const career::UserCar& car);
    void addResults();
    void addControls(const career::CarSpec& spec);
    void clearResults();

    const career::Profile& profile_;
    DynoGraph* graph_ = nullptr;
    stage::Text* torque_ = nullptr;
    stage::Text* rpm_ = nullptr;
    stage::Text* power_ = nullptr;
    stage::Text* topSpeed_ = nullptr;
    stage::Node* controls_ = nullptr;
    ui::TextField* shiftPoint_ = nullptr;
    ui::Meter* revs_ = nullptr;
};

}  // namespace workshop
