/*
 * Runs the career's hub: it places the garage, the menu, the pop-up, the status bar and the
 * banners on the root's layers and connects them to the session. The session's signals become
 * alerts and goal banners, and the platform's lifecycle signals become saves and changes of the
 * music. The constructor connects first, then loads the user, then shows what was loaded.
 */
#include "shell/career_mode.h"

#include "career/numbers.h"
#include "shell/hub/alert_banner.h"
#include "shell/hub/garage.h"
#include "shell/hub/main_menu.h"
#include "shell/hub/status_bar.h"
#include "shell/hub/user_popup.h"

namespace shell {
namespace {

constexpr base::Millis kStatusCarDelay = 1300ms;

// Lets career::Session be made from a GameRoot alone, which is all that sessionOf has to offer.
struct VisitSession : career::Session {
    explicit VisitSession(GameRoot& root) : Session(root.qv()) {}
};

}  // namespace

career::Session& sessionOf(GameRoot& root) {
    return root.visit<VisitSession>();
}

CareerMode::CareerMode(GameRoot& root)
    : root_(root),
      session_(sessionOf(root)),
      bgImage_(root.backdrop().add<Garage>()),
      popup_(root.chrome().add<UserPopup>(root, session_)),
      mainMenu_(root.chrome().add<MainMenu>(root)),
      statusBar_(root.chrome().add<StatusBar>(root, session_)),
      goalBanner_(root.chrome().add<ui::Banner>("goals_notification", ui::BannerKind::Goal)),
      alerts_(root.overlays().add<AlertBanner>(root)) {
    mainMenu_.attachButton(statusBar_);
    // The menu and the pop-up overlap; the one asked for last lies on top.
    menuButton().onPress([this] { mainMenu_.setIndex(statusBar_.index() - 1); });
    // One index below the status bar is the highest place still beneath it. The pop-up and the
    // menu are both added before the bar, so whichever takes that place pushes the other down.
    statusBar_.button().onPress([this] {
        popup_.setIndex(statusBar_.index() - 1);
        popup_.userPopup();
    });
    connections_ += session_.alerted.connect([this](const QString& text) { alerts_.announce(text); });
    connections_ += session_.saveFailed.connect([this] { alerts_.insist(career::kSaveFailedAlert); });
    connections_ += session_.goalAwarded.connect([this](const career::Goal& goal) {
        goalBanner_.announce(career::toText(goal.banner));
        root_.play(Sound::Goal);
    });
    followLifecycle();

    // Comes after the connections, so that anything the session signals while loading is heard,
    // and before the calls below, which read the loaded career.
    session_.loadUser();
    statusBar_.showCareer();
    bgImage_.showCar(session_.career());
    applyQuality();
    // The number of cars is read when the delay is over, not now, so a car gained in the meantime
    // counts.
    connections_ += root.stage().clock().after(kStatusCarDelay, [this] {
        if (session_.career().user_carCount > 0) statusBar_.showCar();
    });
}

Section CareerMode::section() const {
    return mainMenu_.section();
}

void CareerMode::openSection(Section section) {
    mainMenu_.open(section);
}

void CareerMode::putMenuAway() {
    mainMenu_.putAway();
}

stage::Node& CareerMode::menuButton() const {
    return mainMenu_.menuButton();
}

void CareerMode::showInterface(bool shown) {
    root_.backdrop().setVisible(shown);
    root_.chrome().setVisible(shown);
    // The alerts lie in the overlays, outside the two layers switched above, so they need a call
    // of their own.
    alerts_.setVisible(shown);
    menuButton().setVisible(shown);
    if (shown) return;
    // Hiding alone would leave the menu and the pop-up open, and they would be back with the
    // interface.
    mainMenu_.putAway();
    popup_.close();
}

void CareerMode::refresh_statusCar() {
    statusBar_.showCar();
    bgImage_.showCar(session_.career());
}

void CareerMode::refreshDriverName() {
    statusBar_.showDriver();
}

void CareerMode::leaveFor(ScreenId screen) {
    root_.stopSoundtrack();
    root_.go(screen);
    alerts_.outliveCareer();
}

void CareerMode::followLifecycle() {
    platform::Lifecycle& lifecycle = root_.services().lifecycle;
    // Suspension and exit save on every platform. The handlers further down are added only on ARM
    // devices.
    const auto onExit = [this] { session_.saveUser(); };
    connections_ += lifecycle.suspended.connect(onExit);
    connections_ += lifecycle.exiting.connect(onExit);
    // A desktop window that loses the focus plays on.
    if (!root_.services().device.isArm()) return;

    // Losing the foreground and the back key are treated alike: save first, then silence the
    // music.
    const auto handleDeactivate = [this] {
        session_.saveUser();
        root_.stopSoundtrack();
    };
    connections_ += lifecycle.deactivated.connect(handleDeactivate);
    connections_ += lifecycle.backKey.connect(handleDeactivate);
    connections_ += lifecycle.activated.connect([this] {
        // The soundtrack was stopped whatever the setting, so the setting decides here whether it
        // comes back.
        if (session_.career().music) root_.startSoundtrack();
    });
}

// Low quality is obeyed on every platform. Any other choice sets High on Android and elsewhere
// leaves the stage as it is.
void CareerMode::applyQuality() {
    if (session_.career().quality == career::Quality::Low) {
        root_.stage().setQuality(stage::Quality::Low);
    } else if (root_.getOS() == platform::OS::Android) {
        root_.stage().setQuality(stage::Quality::High);
    }
}

}  // namespace shell
