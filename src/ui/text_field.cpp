/*
 * Puts a text input, a faint hint and a pencil in a well. `refresh` picks the lit or plain well
 * and decides whether the hint shows; it runs at construction, after `setText`, and when the input
 * signals `editing`. It reads both `hint_` and `input_`, so they must exist before it is called.
 */
#include "ui/text_field.h"

#include "ui/icon.h"
#include "ui/paint.h"

namespace ui {

namespace {

constexpr double kIndent = 18;
constexpr double kPencilRoom = 44;

stage::PicturePtr fieldPicture(const QRectF& box, bool lit) {
    return shared(Look("field", lit), grown(box, box.height() * kLean + 8), [=](QPainter& painter) {
        if (lit) paintHalo(painter, slab(box), kIon, 14, 0.07);
        paintWell(painter, box, lit ? kIon : kSlate, 6);
    });
}

}  // namespace

TextField::TextField(std::string name, const TextFieldSpec& spec) {
    const QRectF box({}, spec.box.size());
    const QRectF line = box.adjusted(kIndent, 0, -kPencilRoom, 0);
    const double size = box.height() * 0.46;
    moveTo(spec.box.topLeft()).setBounds(box);
    add<Icon>("", IconSpec{.icon = "pencil",
                           .centre = {box.right() - kPencilRoom / 2 - 2, box.center().y()},
                           .size = 26,
                           .colour = kMist});
    hint_ = &add<stage::Text>("", line, bodyStyle(size * 0.9, faded(kMist, 0.55)), spec.hint);

    input_ = &add<stage::TextInput>(std::move(name), line, boldStyle(size), spec.text);
    // The input's own box stops short of the pencil, so its hit area is widened to let a press
    // anywhere on the field reach it.
    input_->setHitArea(touchArea(box));
    input_->setHighlight(kIon);
    input_->setMaxLength(spec.maxLength);
    input_->setHints(spec.keyboard);
    input_->editing.listen([this](bool) { refresh(); });
    refresh();
}

void TextField::setText(const QString& text) {
    input_->setText(text);
    refresh();
}

void TextField::refresh() {
    setPicture(fieldPicture(bounds(), input_->focused()));
    // The hint goes as soon as the field has the keyboard, even before anything is typed.
    hint_->setVisible(text().isEmpty() && !input_->focused());
}

}  // namespace ui
