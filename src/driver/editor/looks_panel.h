#pragma once

#include "driver/editor/categories.h"
#include "driver/editor/marked_controls.h"
#include "ui/panel.h"

namespace driver {

/// The editor's category tiles and, beneath them, the style and the swatches of the chosen category.
class LooksPanel : public ui::Panel {
public:
    LooksPanel();

    void showLooks(const career::Looks& looks, const Category& chosen);

    base::Signal<const Category&> categoryPressed;
    /// Counted from 0.
    base::Signal<std::size_t> swatchPressed;

private:
    void editorUpdateColours(const career::Looks& looks, std::optional<career::Palette> palette);

    std::array<MarkedButton*, kCategories.size()> tiles_{};
    std::array<PaletteSwatch*, career::kSwatchCount> swatches_{};
    stage::Text* caption_;
    stage::Text* style_;
    stage::Node* gauge_;
    stage::Text* hint_;
};

}  // namespace driver
