#pragma once

#include <span>

#include <QString>

#include "stage/node.h"

namespace cars {

/// One child of a figure; its frames are its styles. A style is the group "STYLE" of an SVG file, with up to four
/// layers: "STYLE-base", the flat colourable "STYLE-fill" and "STYLE-outline", and the translucent "STYLE-shading".
class FeatureDrawing : public stage::Node {
public:
    FeatureDrawing(std::string name, QString file, std::span<const std::string_view> styles, QString cut);

    /// Prefers the group "STYLE-CUT" where the file has one: a woman's shirt, hair under a hat.
    void setCut(QString cut);

protected:
    void showFrame(int frame) override;

private:
    void redraw();

    QString file_;
    std::span<const std::string_view> styles_;
    QString cut_;
};

}  // namespace cars
