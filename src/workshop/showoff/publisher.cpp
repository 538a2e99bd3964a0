/*
 * Takes pictures of the show-off and passes them to the camera roll or the share sheet, then
 * reports the outcome through the session. The constructor subscribes once to the share sheet's
 * signals, while each save brings its own callback, which waits a frame before reaching onSaved.
 * Both routes get their picture from createScreen. Sharing reads the date left by noteVisit, so
 * that call has to come before the first share.
 */
#include "workshop/showoff/publisher.h"

#include "base/log.h"
#include "career/rules/sharing.h"
#include "platform/settings.h"

namespace workshop {
namespace {

constexpr auto kFacebookShareText = "Check out my ride in Quelvane! App available on iOS & Android.";
constexpr auto kTwitterShareText = "Check out my ride in #Quelvane App available on iOS & Android";

}  // namespace

Publisher::Publisher(shell::GameRoot& root)
    : root_(root), mode_(root.visit<shell::CareerMode>()), session_(mode_.session()) {
    platform::ShareSheet& sheet = *root.services().shareSheet;
    // Connected here and not in share, since a connection made for each share would reward the
    // second one twice.
    connections_ += sheet.completed.connect([this] { career::rewardShare(session_, shareDate_.day()); });
    connections_ += sheet.cancelled.connect(
        [this] { session_.alertNotification("Sharing your ride was not successfull. Please try again."); });
}

void Publisher::saveScreenshot(stage::Node& controls) {
    platform::CameraRoll& roll = *root_.services().cameraRoll;
    if (!roll.available()) return session_.alertNotification("Saving a screenshot is not available on this device.");
    connections_ += roll.save(createScreen(controls), [this](bool saved) {
        // However fast the disk, the alert below stands for a frame before the outcome replaces it.
        connections_ += root_.stage().clock().after(stage::Clock::kFrame, [this, saved] { onSaved(saved); });
    });
    session_.alertNotification("Saving screenshot...");
}

void Publisher::share(platform::ShareService service, stage::Node& controls) {
    // Asked before createScreen runs, so a refused share neither captures anything nor opens the
    // sheet.
    if (!career::mayShare(session_, shareDate_.day())) return;
    const bool opened = root_.services().shareSheet->compose(
        {.service = service,
         .text = service == platform::ShareService::Facebook ? kFacebookShareText : kTwitterShareText,
         .link = platform::settings().shareLink,
         .picture = createScreen(controls)});
    qCDebug(trace) << (opened ? "Share composer opened" : "Share service not available");
}

// The picture is taken between the hiding and the showing, and both nodes end up visible whatever
// they were before.
QImage Publisher::createScreen(stage::Node& controls) const {
    controls.hide();
    mode_.menuButton().hide();
    QImage picture = root_.stage().capture();
    controls.show();
    mode_.menuButton().show();
    return picture;
}

void Publisher::onSaved(bool saved) {
    if (!saved) return session_.alertNotification("There was an error saving the screenshot. Please try again.");
    session_.alertNotification("Screenshot saved succssfully.");
    session_.goals(career::GoalGroup::Screenshot);
}

}  // namespace workshop
