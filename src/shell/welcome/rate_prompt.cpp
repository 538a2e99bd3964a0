/*
 * Builds a non-modal dialog with stars above its message and two answers. Either answer is passed
 * to the career rules with the tracker, and then the dialog removes itself; "Sure!" also opens a
 * store link. The handlers hold the tracker and the root by reference, so both must outlive the
 * dialog.
 */
#include "shell/welcome/rate_prompt.h"

#include "career/rules/visits.h"
#include "platform/settings.h"
#include "stage/svg.h"

namespace shell {
namespace {

constexpr double kStarsHeight = 76;

ui::DialogSpec prompt() {
    return {.title = "Enjoying Quelvane?",
            .message = "A rating takes a few seconds, and helps other drivers find the game.",
            .buttons = {{"notNow", "Not now"}, {"sure", "Sure!", {}, ui::Tone::Primary}},
            .size = {480, 300},
            .accent = ui::kSodium,
            .modal = false};
}

// On platform::OS::CPU neither test matches, and nothing opens.
void openStorePage(GameRoot& root) {
    platform::Links& links = *root.services().links;
    if (root.getOS() == platform::OS::IOS) links.open(platform::settings().iosStoreLink);
    if (root.getOS() == platform::OS::Android) links.open(platform::settings().androidStoreLink);
}

}  // namespace

RatePrompt::RatePrompt(GameRoot& root, career::Tracker& tracker) : Dialog("rateReview", prompt()) {
    body().addPicture(stage::svg("welcome/stars")).moveTo(content().center().x(), content().top() + kStarsHeight / 2);
    // The message gets what is left below the band of 76 units in which the stars are centred.
    message().setBox(content().adjusted(0, kStarsHeight, 0, 0));
    button("notNow").onPress([this, &tracker] {
        career::postponeReview(tracker);
        remove();
    });
    button("sure").onPress([this, &root, &tracker] {
        career::acceptReview(tracker);
        remove();
        openStorePage(root);
    });
}

}  // namespace shell
