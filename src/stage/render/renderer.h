#pragma once

#include "stage/render/compositor.h"

namespace stage {

/// Keeps the display's picture. It compares each draw list with the one before and repaints only where they differ.
class Renderer {
public:
    /// Returns the pixels that were repainted.
    QRegion show(const DrawList& list, QSize size, const QColor& background);
    const QImage& image() const { return image_; }

private:
    struct Trace {
        std::uint64_t hash;
        QRect bounds;
    };

    QRegion difference(const std::vector<Trace>& traces) const;

    QImage image_;
    QColor background_;
    std::vector<Trace> shown_;
    Layers layers_;
};

}  // namespace stage
