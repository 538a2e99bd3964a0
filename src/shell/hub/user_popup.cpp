/*
 * Builds the driver's popup and its two buttons once; each opening clears the card and fills it
 * again from the session. The edit button and the lock share one box, and the lock is shown only
 * while the editor is still locked. Unlocking hides the lock, which leaves the edit button under
 * it free to be pressed.
 */
#include "shell/hub/user_popup.h"

#include "career/rules/editor_lock.h"
#include "shell/hub/driver_card.h"
#include "ui/button.h"
#include "ui/panel.h"
#include "ui/price_label.h"

namespace shell {
namespace {

constexpr QRectF kEditorButton = DriverCard::kActionBox;

}  // namespace

UserPopup::UserPopup(GameRoot& root, career::Session& session)
    : session_(session),
      popup_(add("user_popup")),
      editor_(add<ui::Button>(
          "characterEditor",
          ui::ButtonSpec{.box = kEditorButton, .text = "Edit driver", .icon = "pencil", .tone = ui::Tone::Primary})),
      lock_(add<ui::Button>("characterEditorLock", ui::ButtonSpec{.box = kEditorButton})) {
    auto& face = static_cast<ui::Button&>(lock_).face();
    face.add<ui::Icon>("", ui::IconSpec{.icon = "lock", .centre = {-108, 0}, .size = 30, .colour = ui::kSodium});
    face.add<stage::Text>("", QRectF(-88, -20, 140, 40), ui::headingStyle(27), "Unlock editor");
    face.add<ui::PriceLabel>("", ui::PriceLabelSpec{.box = {54, -16, 66, 32},
                                                    .text = QString::number(career::kEditorPrice.amount),
                                                    .money = ui::Money::Coins});

    popup_.onPress([this] { close(); });
    editor_.onPress([this, &root] {
        close();
        root.go(ScreenId::CharacterEditor);
    });
    close();
}

void UserPopup::userPopup() {
    // Without this each opening would add another veil and card over the old ones.
    popup_.clear();
    popup_.add<ui::Veil>("", 0.6);
    popup_.add<DriverCard>(session_.career());
    lock_.setVisible(!session_.career().characterEditorUnlocked);
    armed_ = lock_.connect(stage::Touch::Press, [this] { characterEditorLockTouch(); });
    show();
}

void UserPopup::close() {
    hide();
}

void UserPopup::characterEditorLockTouch() {
    // Disconnected before the attempt, so a refused unlock leaves the lock visible but deaf until
    // userPopup() connects it again.
    armed_.disconnect();
    if (career::unlockEditor(session_)) lock_.hide();
}

}  // namespace shell
