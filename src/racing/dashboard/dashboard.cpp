#include "racing/dashboard/dashboard.h"

#include "career/career.h"
#include "racing/dashboard/dashboard_art.h"
#include "racing/dashboard/dial_marks.h"
#include "racing/physics/readings.h"
#include "ui/paint.h"

namespace racing {
namespace {

constexpr int kLowFuel = 2;
constexpr int kPercentPerUnit = 100 / career::kFullTank;
constexpr int kSeatbeltFlashes = 6;
constexpr int kNitrousFlashes = 3;
constexpr int kWarningFrame = 3;

stage::PicturePtr dialLight(int frame) {
    if (static_cast<Glow>(frame) == Glow::Off) return nullptr;
    return dashboardArt(static_cast<Glow>(frame) == Glow::Running ? "glow-running" : "glow-redline");
}

stage::PicturePtr fuelBars(int frame) {
    return ui::shared(ui::Look("dash_fueldisplay", frame), {152, -172, 132, 19}, [frame](QPainter& painter) {
        for (int unit = 1; unit <= career::kFullTank; ++unit) {
            const QRectF bar(144.5 + unit * 12.5, -170, 9, 15);
            const QBrush lit = ui::downwards(bar, {{0, ui::kGold}, {1, ui::mix(ui::kSodium, ui::kFlare, 0.2)}});
            painter.fillPath(ui::slab(bar, 1), unit < frame ? lit : ui::kSteel);
        }
    });
}

}  // namespace

Dashboard::Dashboard(double maxRPM, bool nitrous, bool imperial) : Node("dashboard"), imperial_(imperial) {
    setPicture(dashboardArt("cowl"));
    addSpeedometer();
    addFuelGauge();
    addLamps(nitrous);

    rpm_glow_ = &add<stage::Flipbook>("rpm_glow", static_cast<int>(Glow::Redline), dialLight);
    addDialMarks(*this);
    initRPMDisplay(*this, maxRPM);
    trip_display_ = &add<stage::Text>("trip_display", QRectF(-48, -63, 96, 30), ui::boldStyle(19, ui::kGold).centred());
    rpm_dial_ = &add<Needle>();
    addPicture(dashboardArt("hub"));
}

void Dashboard::addSpeedometer() {
    speed_display_ = &add<ui::Readout>("speed_display", ui::ReadoutSpec{.box = {-282, -182, 132, 66}, .well = false});
    auto& unit = add<stage::Clip>("dash_speedunit");
    for (const char* name : {"", "KM/H", "MPH"}) {
        unit.addFrame().add<stage::Text>("unit", QRectF(-236, -124, 80, 16),
                                         ui::captionStyle(12, ui::kIon).aligned(Qt::AlignRight), name);
    }
}

void Dashboard::addFuelGauge() {
    Node& gauge = add("dash_fuel").hide();
    gauge.add<stage::Flipbook>("dash_fueldisplay", career::kFullTank + 1, fuelBars);
    dash_fuelpercentage_ = &gauge.add<stage::Text>("dash_fuelpercentage", QRectF(218, -193, 60, 20),
                                                   ui::boldStyle(16).aligned(Qt::AlignRight));
}

void Dashboard::addLamps(bool nitrous) {
    auto next = [this, x = 136.0](const char* name, const char* icon, std::vector<Lamp::Light> frames) mutable {
        x += 33;
        return &add<Lamp>(name, icon, QPointF(x, -129), std::move(frames));
    };
    dash_seatbelt_ = next("dash_seatbelt", "seatbelt", {Lamp::kDark, ui::kFlare, Lamp::kDark});
    next("dash_warningfuel", "fuel", {Lamp::kDark, ui::kSodium});
    dash_temp_ = next("dash_temp", "temp", {Lamp::kDark, ui::kSodium, ui::kRed, Lamp::kDark});
    dash_nos_ = next("dash_nos", "nitrous", {Lamp::kDark, ui::kIon, ui::kWhite});
    dash_nos_->setVisible(nitrous);
}

void Dashboard::switchOn(int fuel) {
    showGlow(Glow::Running);
    showSpeed(0);
    showTrip(0);
    dash_seatbelt_->play(2, kSeatbeltFlashes);
    (*this)["dash_speedunit"].gotoFrame(imperial_ ? 3 : 2);
    (*this)["dash_fuel"].show()["dash_fueldisplay"].gotoFrame(fuel + 1);
    dash_fuelpercentage_->setText(QString::number(fuel * kPercentPerUnit) + "%");
    (*this)["dash_warningfuel"].gotoFrame(fuel <= kLowFuel ? 2 : 1);
}

void Dashboard::showSpeed(double velocity) {
    speed_display_->setText(QString::number(speedReading(velocity, imperial_)));
}

void Dashboard::showTrip(double distance) {
    trip_display_->setText(tripReading(distance, imperial_));
}

void Dashboard::showHeat(Heat heat) {
    if (heat == Heat::Warning) return dash_temp_->play(kWarningFrame, std::numeric_limits<int>::max());
    dash_temp_->gotoAndStop(heat == Heat::Hot ? 2 : 1);
}

void Dashboard::flashNitrous() {
    dash_nos_->play(2, kNitrousFlashes);
}

}  // namespace racing
