#pragma once

#include "ui/button.h"
#include "ui/swatch.h"

/// The editor's controls are marked by showing their child `editor_selected`: their own chosen look, laid over them.
namespace driver {

class MarkedButton : public ui::Button {
public:
    MarkedButton(std::string name, ui::ButtonSpec spec);

    void mark(bool marked) { marker_->setVisible(marked); }

private:
    stage::Node* marker_;
};

/// One entry of the character palettes. Frame 1 shows it for the skin, 2 for the eyes and 3 for all kinds of hair.
class PaletteSwatch : public stage::Node {
public:
    static constexpr int kSkinFrame = 1;
    static constexpr int kHairFrame = 3;

    PaletteSwatch(std::size_t entry, const QRectF& box);

    void mark(bool marked) { marker_.setVisible(marked); }

protected:
    void showFrame(int frame) override;

private:
    std::size_t entry_;
    ui::Swatch& plain_;
    ui::Swatch& marker_;
};

}  // namespace driver
