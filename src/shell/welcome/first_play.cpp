/*
 * Leads a newcomer through the help pages and then the phone, one press at a time. OK turns the
 * help pages up to the last, where it removes them and brings in the phone. Presses on the phone
 * turn its pages, and the one after the last slides it away, raises an alert and ends the overlay.
 */
#include "shell/welcome/first_play.h"

#include "shell/welcome/help_pages.h"
#include "shell/welcome/phone.h"
#include "ui/button.h"
#include "ui/paint.h"
#include "ui/panel.h"

namespace shell {
namespace {

constexpr QPointF kOkCentre{128, 99};
constexpr double kTint = 0.6;

}  // namespace

FirstPlay::FirstPlay(GameRoot& root, career::Session& session)
    : Actor("", root),
      session_(session),
      helpMenu_(add<HelpPages>()),
      helpOK_(add<ui::Button>("helpOK", ui::ButtonSpec{.box = ui::centred({100, 52}).translated(kOkCentre),
                                                       .text = "OK",
                                                       .tone = ui::Tone::Primary})),
      phone_(add<Phone>(root.now().time(), session.career().characterArray.driver.name)) {
    // Index 0 puts the tint behind the children that the initialiser list has already added.
    add<ui::Veil>("helpTint", kTint).setIndex(0);
    phone_.hide();
    helpOK_.onPress([this] { help_okListener(); });
}

void FirstPlay::help_okListener() {
    root_.play(Sound::Select);
    if (helpMenu_.frame() < helpMenu_.frameCount()) {
        helpMenu_.nextFrame();
        return;
    }
    helpMenu_.remove();
    helpOK_.remove();
    createPhone();
}

void FirstPlay::createPhone() {
    phone_.show().moveTo(stage::kWidth / 2, stage::kHeight + phone_.height());
    phone_.tween({.y = stage::kHeight / 2, .time = 4s, .ease = QEasingCurve::OutQuint});
    turning_ = phone_.connect(stage::Touch::Press, [this] { phoneHandler(); });
}

void FirstPlay::phoneHandler() {
    if (phone_.frame() < phone_.frameCount()) {
        root_.play(Sound::Part);
        phone_.nextFrame();
        return;
    }
    // Disconnected first, since the phone stays for another second while it slides away, and a
    // further press would raise the alert again.
    turning_.disconnect();
    phone_.tween({.y = 2 * stage::kHeight, .time = 1s, .ease = QEasingCurve::OutQuint, .done = [this] { remove(); }});
    session_.alertNotification("Go to the Auto Shop to get the company show car.");
}

}  // namespace shell
