#pragma once

#include <map>

#include "stage/sprites/texture.h"

namespace stage {

/// One sheet of pixels with named frames on it.
class Atlas {
public:
    /// `description` is XML with one `<frame name="" x="" y="" width="" height=""/>` a frame, in the sheet's units.
    Atlas(Texture sheet, const QByteArray& description);
    /// `sheet` as "assets/<name>.xml" describes it.
    static Atlas embedded(const QString& name, Texture sheet);

    /// The frames whose names begin with `prefix`, in the order of their names.
    std::vector<Texture> frames(const QString& prefix) const;

private:
    Texture sheet_;
    std::map<QString, QRectF> areas_;
};

}  // namespace stage
