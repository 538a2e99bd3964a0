/*
 * Shows the career's standing in a strip across the top of the stage: car, driver, level, fuel,
 * jobs and money. The constructor builds the parts without figures and connects them to the
 * session's signals; `showCareer` then fills them. After that a signal says that something has
 * changed, and its handler reads the new value from `career_`. The car and the driver's name have
 * no signal here, so whoever changes them has to call `showCar` or `showDriver`.
 */
#include "shell/hub/status_bar.h"

#include "career/numbers.h"
#include "cars/generator/generator.h"
#include "cars/standing.h"
#include "ui/icon.h"
#include "ui/paint.h"

namespace shell {
namespace {

using career::numberText;

constexpr QRectF kBar{0, 0, stage::kWidth, StatusBar::kHeight};
constexpr double kShadow = 18;
constexpr QRectF kCarWindow{95, 4, 62, 40};
constexpr double kCarScale = 0.1;
// Gauges end 10 short of the next divider: experience at 432 before 442, fuel at 566 before 576,
// jobs at 680 before 690. Moving one means moving the other.
constexpr std::array kDividers{278.0, 442.0, 576.0, 690.0};
// Each gauge has a caption and a figure above it.
constexpr QRectF kExperience{324, 26, 108, 14};
constexpr QRectF kFuel{480, 27, 86, 12};
constexpr QRectF kJobs{614, 26, 66, 14};

void paintBar(QPainter& painter) {
    const QRectF shadow(0, kBar.bottom(), kBar.width(), kShadow);
    painter.fillRect(shadow, ui::downwards(shadow, {{0, ui::faded(ui::kInk, 0.6)}, {1, ui::faded(ui::kInk, 0)}}));
    painter.fillRect(kBar, ui::downwards(kBar, {{0, QColor(0x1F2558)}, {0.5, ui::kNight}, {1, QColor(0x0A0C24)}}));
    painter.fillRect(QRectF(0, kBar.bottom() - 1, kBar.width(), 2),
                     ui::across(kBar, {{0, ui::kFlare}, {0.5, ui::kViolet}, {1, ui::kIon}}));
    painter.setPen(QPen(ui::faded(ui::kSlate, 0.6), 1));
    for (const double x : kDividers) painter.drawLine(QLineF(x + 4, 7, x - 3, 41));
    painter.setPen(QPen(ui::kSlate, 1));
    painter.setBrush(ui::downwards(kCarWindow, {{0, QColor(0x0A0D2C)}, {1, QColor(0x3A4AA0)}}));
    painter.drawPath(ui::slab(kCarWindow, 3));
}

/// Adds the caption above a gauge, and gives the text for its figure.
stage::Text& addLegend(stage::Node& parent, const QRectF& gauge, const QString& caption, std::string name = {}) {
    // Caption and figure share this line, one from the left and one from the right. For fuel it
    // runs from 482 to 566, the gauge's own right edge.
    const QRectF line(gauge.left() + 2, 5, gauge.width() - 2, 18);
    parent.add<stage::Text>("", line, ui::captionStyle(11), caption);
    return parent.add<stage::Text>(std::move(name), line, ui::boldStyle(14).aligned(Qt::AlignRight));
}

void addGaugeIcon(stage::Node& parent, const QRectF& gauge, const ui::IconName& icon, const QColor& colour) {
    parent.add<ui::Icon>("",
                         ui::IconSpec{.icon = icon, .centre = {gauge.left() - 18, 24}, .size = 28, .colour = colour});
}

/// Frame 1 is the empty tank.
class FuelGauge : public stage::Node {
public:
    FuelGauge()
        : Node("status_fuel"),
          meter_(add<ui::Meter>("", ui::MeterSpec{.box = kFuel, .colour = ui::kSodium, .segments = career::kFullTank})),
          figure_(addLegend(*this, kFuel, "Fuel")) {
        setFrameCount(career::kFullTank + 1);
        // Fills in the empty tank from the start. The class is named because a virtual call in a
        // constructor would not reach a derived class anyway.
        FuelGauge::showFrame(1);
    }

protected:
    void showFrame(int frame) override {
        // Frames count from 1 and fuel from 0, so frame 4 stands for 3 units.
        const int units = frame - 1;
        // The cast keeps the fraction, which a division of whole numbers would drop.
        meter_.setValue(static_cast<double>(units) / career::kFullTank);
        figure_.setText(QString("%1 / %2").arg(units).arg(career::kFullTank));
        figure_.setStyle(figure_.style().coloured(units > 0 ? ui::kWhite : ui::kFlare));
    }

private:
    ui::Meter& meter_;
    stage::Text& figure_;
};

/// Replaces a glide that is under way.
void glide(ui::Meter& meter, double to) {
    // Two glides at once would both set the value. Stopping the old one first also lets the new
    // one start from wherever that had got to, since `from` is read when the step is made below.
    meter.stopTweens();
    meter.tween(
        {.time = 2s, .ease = QEasingCurve::OutQuad, .step = [&meter, from = meter.value(), to](double progress) {
             // From 0.2 to 0.6, a progress of 0.5 gives 0.4.
             meter.setValue(std::lerp(from, to, progress));
         }});
}

}  // namespace

StatusBar::StatusBar(GameRoot& root, career::Session& session)
    : Actor("status_bar_bg", root), career_(session.career()), button_(add("status_button")) {
    // The picture reaches `kShadow` below the bar, but the bounds stay those of the bar, so the
    // shadow does not count towards its size.
    setPicture(ui::shared(ui::Look("status bar"), kBar.adjusted(0, 0, 0, kShadow), paintBar)).setBounds(kBar);
    // Begins at the car window, 95 in, and so leaves the left end of the bar to the menu button.
    const QRectF reach = kBar.adjusted(kCarWindow.left(), 0, 0, 0);
    button_.setBounds(reach).setHitArea(reach);

    noCar_ = &add<ui::Icon>(
        "", ui::IconSpec{.icon = "view-front", .centre = kCarWindow.center(), .size = 36, .colour = ui::kSlate});
    const QPointF stand(kCarWindow.center().x(), kCarWindow.bottom() - 2);
    car_ = &cars::stand(add("status_car"), cars::View::Front, stand, kCarScale).setCached(true);
    add<stage::Text>("", QRectF(168, 5, 60, 16), ui::captionStyle(11), "Driver");
    add<ui::Icon>("", ui::IconSpec{.icon = "down", .centre = {230, 13}, .size = 14, .colour = ui::kIon});
    driver_ = &add<stage::Text>("status_user", QRectF(165, 19, 106, 26), ui::headingStyle(24));

    level_ = &add<ui::LevelShield>("status_level_number", ui::LevelShieldSpec{.centre = {302, 24}, .height = 38});
    experience_ = &add<ui::Meter>("status_level", ui::MeterSpec{.box = kExperience, .bar = "status_experience"});
    points_ = &addLegend(*this, kExperience, "Exp");
    addGaugeIcon(*this, kFuel, "fuel", ui::kSodium);
    fuel_ = &add<FuelGauge>();
    addGaugeIcon(*this, kJobs, "job", ui::kMist);
    jobs_ =
        &add<ui::Meter>("status_jobs", ui::MeterSpec{.box = kJobs, .colour = ui::kFlare, .bar = "status_experience"});
    freeJobs_ = &addLegend(*this, kJobs, "Jobs", "status_jobs_number");

    money_ = &add<ui::PriceLabel>("status_money", ui::PriceLabelSpec{.box = {700, 9, 140, 30}, .well = true});
    coins_ = &add<ui::PriceLabel>(
        "status_coins", ui::PriceLabelSpec{.box = {850, 9, 100, 30}, .money = ui::Money::Coins, .well = true});

    keep(session.walletChanged.connect([this] { showWallet(); }));
    keep(session.fuelChanged.connect([this] { showFuel(); }));
    keep(session.experienceChanged.connect([this](bool newLevel) { showExperience(newLevel); }));
    keep(session.jobSlotsChanged.connect([this] { jobsLevel(); }));
}

// Leaves out the car, which `showCar` draws. Experience is set outright here, whereas the jobs
// meter glides to its value even on this first showing.
void StatusBar::showCareer() {
    showDriver();
    showWallet();
    showFuel();
    showLevel();
    experience_->setValue(career_.level_experience / career::kFullLevel);
    jobsLevel();
}

void StatusBar::showDriver() {
    driver_->setText(career_.characterArray.driver.name);
}

void StatusBar::showCar() {
    // Without this a new car would join the old one, and the child count below could not tell that
    // there is none.
    car_->clear();
    cars::loadGeneratedCar(career_, career_.user_inCar, cars::CarDisplayTarget::Status, *car_);
    noCar_->setVisible(car_->childCount() == 0);
}

void StatusBar::showWallet() {
    money_->setText(numberText(career_.user_money));
    coins_->setText(numberText(career_.user_coins));
}

void StatusBar::showFuel() {
    fuel_->gotoFrame(career_.user_fuel + 1);
}

void StatusBar::showLevel() {
    level_->setLevel(career_.user_level);
    // Rounded down, so 41.7 reads 41 and the text does not claim a point before it is earned; the
    // meter takes the exact value.
    points_->setText(numberText(std::floor(career_.level_experience)) + " / " + numberText(career::kFullLevel));
}

void StatusBar::showExperience(bool newLevel) {
    showLevel();
    // Goes before the glide, which starts from the meter's present value. Otherwise the bar would
    // run backwards from nearly full to the little that the new level holds.
    if (newLevel) experience_->setValue(career::kStartOfLevel / career::kFullLevel);
    glide(*experience_, career_.level_experience / career::kFullLevel);
}

void StatusBar::jobsLevel() {
    freeJobs_->setText(QString::number(career_.user_jobs));
    glide(*jobs_, static_cast<double>(career_.user_jobs) / career::kJobSlots);
}

}  // namespace shell
