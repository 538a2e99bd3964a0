#include "workshop/garage/job_row.h"

#include "career/numbers.h"
#include "shell/money.h"
#include "stage/clip.h"
#include "ui/paint.h"

namespace workshop {
namespace {

constexpr double kPitch = 83;
constexpr QRectF kCard{10, 3, 576, 76};

constexpr std::array<const char*, career::kJobCount> kJobIcons{"oil",     "tint",    "tires",   "cooling", "rotors",
                                                               "exhaust", "springs", "speaker", "engine",  "spray"};

struct StateLook {
    const char* text;
    ui::Tone tone;
};
/// In the order of `JobState`.
constexpr std::array kStateLooks{StateLook{"Start", ui::Tone::Normal}, StateLook{"Working", ui::Tone::Locked},
                                 StateLook{"Collect", ui::Tone::Cash}};

/// The two largest units: "45s", "4m 59s", "1h 30m", "36h".
QString durationText(std::chrono::seconds duration) {
    const std::chrono::hh_mm_ss time(duration);
    QStringList units;
    if (time.hours() > 0h) units << QString("%1h").arg(time.hours().count());
    if (time.minutes() > 0min) units << QString("%1m").arg(time.minutes().count());
    if (time.seconds() > 0s && time.hours() == 0h) units << QString("%1s").arg(time.seconds().count());
    return units.join(' ');
}

stage::PicturePtr cardPicture() {
    return ui::shared(ui::Look("job card"), ui::grown(kCard, 12), [](QPainter& painter) {
        const QPainterPath card = ui::slab(kCard);
        painter.fillPath(card, ui::downwards(kCard, {{0, ui::mix(ui::kSteel, ui::kNight, 0.25)}, {1, ui::kNight}}));
        painter.fillPath(ui::slab({kCard.topLeft(), QSizeF(74, kCard.height())}), ui::faded(ui::kInk, 0.5));
        painter.strokePath(card, QPen(ui::faded(ui::kSlate, 0.6), 1));
    });
}

}  // namespace

JobRow::JobRow(stage::Node& list, std::size_t job) : job_(career::kJobTable.at(job)) {
    const std::string number = std::to_string(job + 1);
    const double top = static_cast<double>(job) * kPitch;

    stage::Node& card = list.addPicture(cardPicture()).setY(top);
    card.add<ui::Icon>("", ui::IconSpec{.icon = kJobIcons[job], .centre = {47, 41}, .size = 50, .colour = ui::kSodium});
    card.add<stage::Text>("", QRectF(100, 11, 340, 30), ui::headingStyle(25), career::toText(job_.phrase));
    time_ = &card.add<stage::Text>("", QRectF(238, 44, 84, 26), ui::boldStyle(17, ui::kMist));
    card.add<ui::PriceLabel>("", ui::PriceLabelSpec{.box = {322, 41, 112, 32},
                                                    .text = career::numberText(job_.reward.amount),
                                                    .money = shell::moneyOf(job_.reward)});

    bar_ = &list.add<ui::Meter>("jobs_bar" + number,
                                ui::MeterSpec{.box = {96, top + 49, 132, 16}, .bar = "jobs_remaining_bar"});
    state_ = &list.add<stage::Flipbook>("job" + number, kStateLooks.size(), [](int) { return stage::PicturePtr(); });
    button_ = &state_->add<ui::Button>("", ui::ButtonSpec{.box = {450, top + 14, 122, 52}, .textSize = 28});
}

void JobRow::show(const career::JobStatus& status, career::WallTime now) {
    const career::JobState state = career::jobState(status, job_, now);
    const StateLook& look = kStateLooks.at(static_cast<std::size_t>(state));
    state_->gotoFrame(static_cast<int>(state) + 1);
    button_->setText(look.text).setTone(look.tone);

    const double progress = career::jobProgress(status, job_, now);
    bar_->setValue(progress);
    const auto left = std::chrono::round<std::chrono::seconds>(job_.duration * (1 - progress));
    time_->setText(state == career::JobState::Finished ? "Done" : durationText(left));
}

}  // namespace workshop
