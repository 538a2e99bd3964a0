/*
 * Shows a dyno run in one panel: the names on top, the graph, the results, and a bottom strip
 * shared by the controls and the rev counter. The buttons only emit startPressed and savePressed;
 * whoever listens drives the run. A run needs resetDyno first, because that creates the curves
 * that the graph plots into, then showRevs as the sweep goes on, and dynoResults at the end, which
 * brings the controls back.
 */
#include "workshop/tuning/dyno_panel.h"

#include "career/numbers.h"
#include "career/rules/units.h"
#include "ui/choice.h"
#include "workshop/tuning/dyno_graph.h"
#include "workshop/tuning/layout.h"

namespace workshop {

using career::numberText;
using career::Quantity;

DynoPanel::DynoPanel(const career::Profile& profile, const career::UserCar& car)
    : Panel("tuning_dyno_display", {.box = kTuningPanel, .accent = ui::kFlare}), profile_(profile) {
    addNames(car);
    graph_ = &add<DynoGraph>(profile, car.spec);
    // The graph's origin is where its axes meet, so its paper, which reaches from -50 to 434
    // across and from -228 to 26 down, covers 18 to 502 and 48 to 302 here. That fits between the
    // names, which end at 42, and the results, which begin at 310.
    graph_->moveTo(68, 276);
    addResults();
    addControls(car.spec);
    revs_ =
        &add<ui::Meter>("dyno_revs", ui::MeterSpec{.box = {28, 404, 464, 28}, .colour = ui::kFlare, .segments = 30});
    revs_->hide();
    clearResults();
}

void DynoPanel::addNames(const career::UserCar& car) {
    add<stage::Text>("", QRectF(24, 14, 60, 28), ui::captionStyle(), "Client");
    add<stage::Text>("dyno_results_client", QRectF(84, 14, 150, 28), ui::boldStyle(),
                     profile_.characterArray.driver.name);
    add<stage::Text>("", QRectF(248, 14, 70, 28), ui::captionStyle(), "Vehicle");
    add<stage::Text>("dyno_results_vehicle", QRectF(320, 14, 180, 28), ui::boldStyle(), car.name);
}

void DynoPanel::addResults() {
    const auto addResult = [this](double x, const char* name, const char* captionName, const char* caption,
                                  const QColor& colour) {
        add<stage::Text>(captionName, QRectF(x, 310, 150, 18), ui::boldStyle(14, colour), caption);
        return &add<stage::Text>(name, QRectF(x, 330, 130, 38), ui::headingStyle(38));
    };
    const bool imperial = profile_.imperial();
    power_ = addResult(26, "dyno_results_hp", "dyno_results_hpUnits", imperial ? "POWER-HP" : "POWER-kW", ui::kRed);
    torque_ = addResult(166, "dyno_results_torque", "dyno_results_torqueUnits", imperial ? "TORQUE-FTLB" : "TORQUE-nM",
                        ui::kBlue);
    // Narrows the box from 130 to 76, so that it ends at 242 and leaves room for the engine speed
    // at 246.
    torque_->setBox(torque_->box().adjusted(0, 0, -54, 0));
    rpm_ = &add<stage::Text>("dyno_results_rpm", QRectF(246, 340, 90, 26), ui::boldStyle(19, ui::kMist));
    topSpeed_ = addResult(366, "dyno_results_topspeed", "", "TOP SPEED", ui::kMist);
}

void DynoPanel::addControls(const career::CarSpec& spec) {
    controls_ = &add("tuning_dyno_display_panel");
    controls_->add<stage::Text>("", QRectF(30, 376, 150, 16), ui::captionStyle(), "Shift point");
    // Starts with the car's present shift point; typedShiftPoint later hands the text on as it
    // stands, without parsing it.
    shiftPoint_ = &controls_->add<ui::TextField>("dyno_results_shiftpoint",
                                                 ui::TextFieldSpec{.box = {26, 396, 150, 48},
                                                                   .text = numberText(spec.optimalRPM),
                                                                   .maxLength = 20,
                                                                   .keyboard = Qt::ImhFormattedNumbersOnly});
    const ui::Entry start{"dyno_start_dyno", "Run", "speed", ui::Tone::Primary};
    const ui::Entry save{"dyno_save_tune", "Save tune", "save"};
    controls_->add<ui::Button>(start.name, start.button({190, 392, 130, 52})).onPress([this] { startPressed(); });
    controls_->add<ui::Button>(save.name, save.button({332, 392, 164, 52})).onPress([this] { savePressed(); });
}

void DynoPanel::clearResults() {
    for (stage::Text* result : {torque_, power_, topSpeed_}) result->setText("-");
    rpm_->setText("@-");
}

void DynoPanel::resetDyno() {
    clearResults();
    graph_->beginCurves();
    controls_->hide();
    // Emptied before it is shown, or the end of the last run would still be on it.
    revs_->setValue(0);
    revs_->show();
}

void DynoPanel::showRevs(const career::DynoSweep& sweep) {
    // A fraction of the maximum: 4500 of 6000 gives 0.75.
    revs_->setValue(sweep.rpm() / sweep.spec().maxRPM);
}

void DynoPanel::dynoResults(const career::DynoSweep& sweep) {
    controls_->show();
    revs_->hide();
    const career::CarSpec& spec = sweep.spec();
    torque_->setText(numberText(career::getUnit(profile_, Quantity::Torque, spec.torque)));
    rpm_->setText("@" + numberText(spec.optimalRPM));
    // Unlike the torque, the power comes from the sweep and not from the spec. It is rounded first
    // and converted afterwards.
    power_->setText(numberText(career::getUnit(profile_, Quantity::Power, career::roundHalfUp(sweep.earlierPeak()))));
    topSpeed_->setText(career::topSpeedText(profile_, spec));
}

}  // namespace workshop
