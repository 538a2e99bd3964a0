#pragma once

#include <QString>

#include "stage/picture.h"

namespace stage {

/// The drawing "assets/<name>.svg" over its view box. Parsed on first use and shared from then on.
PicturePtr svg(const QString& name);
/// One element of that drawing, in the drawing's coordinates. Null if there is none with that id.
PicturePtr svg(const QString& name, const QString& id);

}  // namespace stage
