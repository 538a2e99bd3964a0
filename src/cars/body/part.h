#pragma once

#include "cars/paint/layer.h"
#include "cars/paint/relief.h"

namespace cars {

/// The sheet metal of a whole view, which all its panels share so that reflections run on across their seams.
class Surface {
public:
    Surface(const QRect& bounds, std::vector<Sculpting> work);

    /// Any thread may ask. A relief is large, so only the latest few are kept, and it is sculpted again when needed.
    std::shared_ptr<const Relief> relief() const;
    /// Frees the reliefs that are kept. They are made again when they are wanted.
    static void forgetReliefs();

private:
    QRect bounds_;
    std::vector<Sculpting> work_;
    std::uint64_t id_;
};

/// One variant of one part in one view: its layers, and what it does to the sheet metal within them.
struct Part : Sketch {
    std::vector<Sculpting> sculpting;

    void emboss(const Line& outline, double reach, double strength);
    void castShadow(const Line& line, double reach, double depth);
};

/// A part as the pictures of its nodes. Any of them may be null.
struct PartPictures {
    stage::PicturePtr fill;
    stage::PicturePtr outline;
    /// Reflections, and all that does not take the paint.
    stage::PicturePtr finish;
};

PartPictures picturesOf(Part part, const std::shared_ptr<const Surface>& surface, const QColor& paint);

/// Whether a layer hides the paint beneath it, so that no decal may show there.
bool hidesPaint(const Layer& layer);

}  // namespace cars
