#pragma once

#include "ui/theme.h"

namespace ui {

class Heading;

struct PanelSpec {
    QRectF box;
    QString title;  ///< with one, the top `Panel::kTitleHeight` is a title bar
    QColor accent = kIon;
};

/// A dark frame for controls, which stops touches. Its origin is its top-left corner.
class Panel : public stage::Node {
public:
    static constexpr double kTitleHeight = 42;
    static constexpr double kPadding = 20;

    Panel(std::string name, const PanelSpec& spec);

    /// The room beneath the title bar and inside the padding, in the panel's coordinates.
    QRectF content() const;
    /// For a panel that was made with a title.
    void setTitle(const QString& title);

private:
    Heading* title_ = nullptr;
};

stage::PicturePtr panelPicture(QSizeF size, bool titled = false, const QColor& accent = kIon);

/// Dims the whole stage and stops touches from reaching what lies beneath.
class Veil : public stage::Node {
public:
    explicit Veil(std::string name = {}, double darkness = 0.72);
};

}  // namespace ui
