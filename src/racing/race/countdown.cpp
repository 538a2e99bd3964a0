/*
 * Shows the seconds before the start and then calls back to begin the race. A clock tick each
 * second lowers count_ and hands the text to announce(), which shows it enlarged and lets it
 * shrink to size. The count isn't reset, so an object serves for one countdown.
 */
#include "racing/race/countdown.h"

#include "stage/stage.h"
#include "ui/paint.h"

namespace racing {
namespace {

constexpr int kTicks = 6;
constexpr int kAmberFrom = 3;
constexpr QSizeF kSize{340, 190};
constexpr double kTop = 50;
constexpr double kPunch = 1.35;

stage::TextStyle signalStyle(const QColor& colour) {
    stage::TextStyle style = ui::headingStyle(170, colour).centred();
    style.shadow = ui::kInk;
    style.shadowOffset = {4, 6};
    style.glow = ui::kInk;
    return style;
}

}  // namespace

Countdown::Countdown()
    : Text("start_countdown", ui::centred(kSize), signalStyle(ui::kWhite), QString::number(kTicks)), count_(kTicks) {
    moveTo(stage::kWidth / 2, kTop + kSize.height() / 2).hide();
}

void Countdown::startCountdown(std::function<void()> go) {
    ticks_ = stage()->clock().every(1s, [this, go = std::move(go)] {
        // From 6, the ticks show 5 and 4 in white, then 3, 2 and 1 in amber; the sixth brings
        // count_ to 0 and falls through.
        if (--count_ > 0) return announce(QString::number(count_), count_ > kAmberFrom ? ui::kWhite : ui::kSodium);
        announce("GO!", ui::kCash);
        // A driver who already has the pedal down never presses it to clear the word away.
        tween({.alpha = 0, .time = 2s, .ease = QEasingCurve::InQuart});
        go();
        // Otherwise the next tick would find count_ at -1 and call `go` again.
        ticks_.disconnect();
    });
}

void Countdown::announce(const QString& text, const QColor& colour) {
    setText(text);
    setStyle(signalStyle(colour));
    show().setScale(kPunch).tween({.scaleX = 1, .scaleY = 1, .time = 250ms, .ease = QEasingCurve::OutCubic});
}

}  // namespace racing
