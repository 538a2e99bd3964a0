#pragma once

#include "stage/text_input.h"
#include "ui/theme.h"

namespace ui {

struct TextFieldSpec {
    QRectF box;  ///< 48 high suits
    QString text;
    QString hint;       ///< shown faintly while it is empty
    int maxLength = 0;  ///< in characters; 0 for no limit
    Qt::InputMethodHints keyboard;
};

/// An editable line in a well that lights up while it has the keyboard. The name goes to the input inside it.
class TextField : public stage::Node {
public:
    TextField(std::string name, const TextFieldSpec& spec);

    const QString& text() const { return input_->text(); }
    void setText(const QString& text);
    /// For its signals.
    stage::TextInput& input() const { return *input_; }

private:
    void refresh();

    stage::Text* hint_;
    stage::TextInput* input_;
};

}  // namespace ui
