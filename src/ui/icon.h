#pragma once

#include "stage/node.h"
#include "ui/theme.h"

namespace ui {

/// The name of a drawing in assets/icons, or of none. A name without a file throws at once.
class IconName {
public:
    IconName() = default;
    IconName(std::string_view name);
    IconName(const char* name) : IconName(std::string_view(name)) {}
    IconName(const std::string& name) : IconName(std::string_view(name)) {}

    explicit operator bool() const { return !name_.isEmpty(); }
    const QString& text() const { return name_; }
    /// White, on a square of `kGrid` from the origin; null for no icon.
    stage::PicturePtr picture() const;

    static constexpr double kGrid = 48;
    static std::vector<IconName> all();

private:
    QString name_;
};

struct IconSpec {
    IconName icon;
    QPointF centre;
    double size = 44;
    QColor colour = kWhite;
};

/// An icon in one colour. Its origin is its centre.
class Icon : public stage::Node {
public:
    Icon(std::string name, const IconSpec& spec);

    void setIcon(const IconName& icon);
    void setSize(double size) { setScale(size / IconName::kGrid); }
    void setInk(const QColor& colour) { setColour(stage::ColourTransform::flat(colour)); }

private:
    stage::Node& drawing_;
};

}  // namespace ui
