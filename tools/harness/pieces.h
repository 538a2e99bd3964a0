#pragma once

#include "stage/stage.h"

namespace harness {

/// The piece at a dotted path of names and child indices, a shown one before a hidden one; null if there is none.
stage::Node* findPiece(stage::Stage& stage, const QString& path);
/// The same, for a piece that must exist.
stage::Node& pieceAt(stage::Stage& stage, const QString& path);

/// The names from the stage down to a piece, for messages.
QString pathOf(const stage::Node& piece);
/// What a text shows; for any other piece, the first text inside it.
std::optional<QString> textOf(const stage::Node& piece);

/// Where the piece answers touches, within the stage. The piece must be on a stage.
QRectF touchArea(const stage::Node& piece);
/// The piece that is drawn above `piece` and hides that point of the stage from sight; null if none does.
const stage::Node* hiderOf(const stage::Node& piece, QPointF point);
/// A point, as near its middle as can be, at which a finger lands on the piece and the player sees it. There is none
/// while its middle is out of sight.
std::optional<QPointF> touchPoint(const stage::Node& piece);

}  // namespace harness
