#pragma once

#include <QImage>

#include "career/records/decal_record.h"
#include "stage/node.h"

namespace shop {

/// The picture being edited, in a view's decal layer. Its origin is the picture's top-left corner.
class Decal : public stage::Node {
public:
    explicit Decal(QImage picture);

    /// Stops where a side would fall below one unit or outgrow the largest bitmap.
    void zoom(double factor);
    void turn(double degrees);

    /// The decal as it is shown, at one pixel a unit. Its opacity and rotation are not in the pixels.
    career::DecalRecord record(career::View view) const;
    QPolygonF cornersOnStage() const { return stageTransform().map(QPolygonF(QRectF(picture_.rect()))); }

private:
    QImage picture_;
};

}  // namespace shop
