/*
 * Puts one question at a time on an overlay layer and hands the reply to a callback. Each ask
 * method gets its dialog from `open`, which first removes the layer of the question before, and
 * then wires the control that accepts. Cancel only dismisses the layer, so the callback is dropped
 * without a call. `layer_` is the one piece of state that the questions share.
 */
#include "dealership/dialogs/car_dialogs.h"

#include "dealership/colour_choice.h"
#include "dealership/dialogs/parking_plan.h"
#include "ui/text_field.h"

namespace dealership {
namespace {

constexpr int kLongestName = 20;

}  // namespace

void CarDialogs::askColour(std::function<void(career::Rgb)> answer) {
    ui::Dialog& dialog = open("notification1", {.title = "Choose a colour", .size = {540, 310}}, "confirm_cancel");
    auto& colours = dialog.body().add<ColourChoice>("confirm_", dialog.content().adjusted(12, 4, -12, -8), 4);
    // A press on a swatch is the answer, so there is no OK button. The layer is closed before the
    // answer runs: the other way round, an answer that opened a new question would have that one
    // closed instead.
    colours.colourPicked.listen([this, answer = std::move(answer)](career::Rgb colour) {
        close();
        answer(colour);
    });
}

void CarDialogs::askName(const QString& offered, std::function<void(const QString&)> answer) {
    root_.play(shell::Sound::Select);
    ui::Dialog& dialog = open("notification2",
                              {.title = "Name your car",
                               .buttons = {{"confirm_carname_ok", "OK", "check", ui::Tone::Primary}},
                               .size = {540, 226}},
                              "confirm_carname_cancel");
    const QRectF room = dialog.content();
    auto& field = dialog.body().add<ui::TextField>(
        "new_carname", ui::TextFieldSpec{.box = {room.left() + 10, room.center().y() - 28, room.width() - 20, 52},
                                         .text = offered,
                                         .maxLength = kLongestName});
    dialog.button("confirm_carname_ok").onPress([this, &field, answer = std::move(answer)] {
        dismiss();
        answer(field.text());
    });
}

void CarDialogs::askPlace(std::function<void(int)> answer) {
    // The height that the dialog needs besides the rows of the plan: two rows of 66 make it 152 +
    // 132 = 284 high.
    constexpr double kFrame = 152;
    ui::Dialog& dialog = open(
        "notification3", {.title = "Choose a parking spot", .size = {720, kFrame + ParkingPlan::heightFor(career_)}},
        "confirm_park_cancel");
    auto& plan = dialog.body().add<ParkingPlan>(dialog.content(), career_);
    // A plan without rows has no children. `heightFor` still counts one row then, which leaves
    // space for this message.
    if (plan.childCount() == 0) dialog.message().setText("Every parking spot is taken.");
    plan.placePicked.listen([this, answer = std::move(answer)](int place) {
        dismiss();
        answer(place);
    });
}

ui::Dialog& CarDialogs::open(const std::string& name, ui::DialogSpec spec, const std::string& cancelButton) {
    close();
    layer_ = &root_.overlays().add();
    layer_->add<ui::Veil>("notificationBG");
    spec.modal = false;
    // Cancel goes in front of the buttons that the caller asked for.
    spec.buttons.insert(spec.buttons.begin(), {cancelButton, "Cancel", "cross"});
    auto& dialog = layer_->add<ui::Dialog>(name, spec);
    dialog.button(cancelButton).onPress([this] { dismiss(); });
    return dialog;
}

void CarDialogs::close() {
    // `layer_` is emptied before the layer is removed, so closing again, as `open` and the
    // destructor may do, has no effect.
    if (layer_) std::exchange(layer_, {})->remove();
}

void CarDialogs::dismiss() {
    root_.play(shell::Sound::Select);
    close();
}

}  // namespace dealership
