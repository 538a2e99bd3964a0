#pragma once

#include "ui/theme.h"

namespace ui {

struct ReadoutSpec {
    QRectF box;
    QString text;
    QString ghost = "888";  ///< the unlit segments: the widest value that it shows
    QColor colour = kIon;
    bool well = true;
};

/// Seven-segment digits over their unlit segments. The name goes to the text inside it.
class Readout : public stage::Node {
public:
    Readout(std::string name, const ReadoutSpec& spec);

    const QString& text() const { return digits_->text(); }
    void setText(const QString& text) { digits_->setText(text); }

private:
    stage::Text* digits_;
};

}  // namespace ui
