#pragma once

#include "cars/view.h"
#include "stage/node.h"

namespace cars {

class ViewArt;

/// One drawing of a model, stock and in its factory colour, with every part as a named child. It measures `kViewBox`.
/// Making one is cheap: shapes are built when they are first seen or measured, and shared between drawings.
///
/// A part's frames are its variants. A panel holds `fill` and `outline`, which keep their colour when the variant
/// changes. `tint` and `glow` are coloured and faded as a whole; `glow` starts at opacity 0, the beams hidden.
class CarView : public stage::Node {
public:
    /// `modelId` must be one that `career::findModel` knows. The node is named stem + "_front", "_side" or "_rear".
    CarView(int modelId, View view, Reuse reuse = Reuse::Likely);

    int modelId() const { return modelId_; }
    View view() const { return view_; }
    /// The shadow on the ground.
    stage::PicturePtr picture() const override;

private:
    int modelId_;
    View view_;
    std::shared_ptr<ViewArt> art_;
};

}  // namespace cars
