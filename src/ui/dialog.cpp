/*
 * Builds a centred panel and divides its content area between a row of buttons at the bottom and a
 * message above. The row is measured first, and the area is then cut down to what is left for the
 * message. Buttons and message are children of the panel, so button() looks names up there.
 */
#include "ui/dialog.h"

#include "stage/stage.h"
#include "ui/button_grid.h"
#include "ui/paint.h"

namespace ui {

namespace {

constexpr double kButtonHeight = 54;
constexpr double kWidestButton = 220;
constexpr double kGap = 14;

}  // namespace

Dialog::Dialog(std::string name, const DialogSpec& spec) : Node(std::move(name)) {
    if (spec.modal) add<Veil>();
    const QRectF box = centred(spec.size).translated(stage::kArea.center());
    body_ = &add<Panel>("", PanelSpec{.box = box, .title = spec.title, .accent = spec.accent});
    content_ = body_->content();

    const int count = static_cast<int>(spec.buttons.size());
    // The row stops growing at the content's width less one gap: in 440, two buttons would take 2
    // * 234 - 14 = 454 but get 426.
    const double width = std::min(content_.width() - kGap, count * (kWidestButton + kGap) - kGap);
    const QRectF row(content_.center().x() - width / 2, content_.bottom() - kButtonHeight - 2, width, kButtonHeight);
    const auto boxes = cells(row, count, 0, kGap);
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        body_->add<Button>(spec.buttons[index].name, spec.buttons[index].button(boxes[index]));
    }
    // Must come before the message is placed. Without buttons the message keeps the whole area.
    if (count > 0) content_.setBottom(row.top() - kGap);
    message_ = &body_->add<stage::Text>("message", content_, bodyStyle(21).centred().wrapped(), spec.message);
}

}  // namespace ui
