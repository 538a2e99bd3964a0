/*
 * Lists a car's ratios with a button, a figure and a bar for each, and lets the player type a new
 * one. Picking a row fills the hint and the entry field. Setting a ratio passes the typed text to
 * the career rules and then rereads every row from the spec, so the rows show what it really
 * holds.
 */
#include "workshop/tuning/gears_panel.h"

#include "career/rules/gearing.h"
#include "ui/paint.h"
#include "workshop/tuning/layout.h"

namespace workshop {
namespace {

constexpr double kFirstRowY = 18;
constexpr double kRowPitch = 48;
// A ratio of 6.1 fills the bar, so 3.05 fills half of it.
constexpr double kRatioOfFullBar = 6.1;

}  // namespace

GearsPanel::GearsPanel(shell::GameRoot& root, const career::Session& session, career::CarSpec& spec)
    : Panel("tuning_gears_display", {.box = kTuningPanel}),
      spec_(spec),
      gears_(add<ui::Choice>()),
      highlight_(
          addPicture(stage::filled(ui::polyline({{76, -9}, {86, 0}, {74, 9}}), ui::kSodium), "tuning_ratio_selected")),
      hint_(add<stage::Text>("tune_description", QRectF(28, 360, 464, 26), ui::bodyStyle(19, ui::kMist))),
      entry_(add<ui::TextField>(
          "tuning_ratio_entry",
          ui::TextFieldSpec{.box = {28, 392, 250, 50}, .maxLength = 20, .keyboard = Qt::ImhFormattedNumbersOnly})) {
    // Rows are added in ascending order from the final drive, as showRatios counts through them
    // the same way and the choice takes an option's index for its gear.
    for (int gear = career::kFinalDrive; gear <= std::min(spec.totalGears, career::kMaxGears); ++gear) addRow(gear);
    gears_.picked.listen([this, &root](int gear) {
        root.play(shell::Sound::Part);
        chooseGear(gear);
    });

    const ui::Entry set{"tuning_set_ratio", "Set ratio", "check", ui::Tone::Primary};
    // The root and the session are captured by reference, so they have to outlive the panel.
    add<ui::Button>(set.name, set.button({296, 390, 196, 52})).onPress([this, &root, &session] {
        root.play(shell::Sound::Select);
        career::setRatio(session, spec_, gears_.chosen(), entry_.text());
        showRatios();
    });
    showRatios();
    // Needs a car with at least one gear, since it looks up option 1.
    chooseGear(1);
}

void GearsPanel::addRow(int gear) {
    const bool finalDrive = gear == career::kFinalDrive;
    const std::string suffix = finalDrive ? "fd" : std::to_string(gear);
    // Gear 3, for example, stands at 18 + 48 * 3 = 162.
    const double y = kFirstRowY + kRowPitch * gear;
    gears_.addOption<ui::Button>(
        "tuning_gear_button_" + suffix,
        ui::ButtonSpec{.box = {28, y, 140, 42}, .text = finalDrive ? "Final drive" : QString("Gear %1").arg(gear)});
    rows_.push_back({&add<stage::Text>("tuning_ratio_" + suffix, QRectF(396, y, 96, 42),
                                       ui::headingStyle(34).aligned(Qt::AlignRight)),
                     &add<ui::Meter>("", ui::MeterSpec{.box = {196, y + 13, 200, 16},
                                                       .colour = finalDrive ? ui::kFlare : ui::kIon})});
}

void GearsPanel::chooseGear(int gear) {
    gears_.choose(gear);
    highlight_.moveTo(gears_.option(gear).position());
    hint_.setText(career::ratioHint(spec_, gear));
    entry_.setText(career::ratioText(spec_, gear));
}

void GearsPanel::showRatios() {
    for (int gear = career::kFinalDrive; const Row& row : rows_) {
        row.ratio->setText(career::ratioText(spec_, gear++));
        row.bar->setValue(row.ratio->text().toDouble() / kRatioOfFullBar);
    }
}

}  // namespace workshop
