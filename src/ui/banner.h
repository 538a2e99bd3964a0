#pragma once

#include "ui/theme.h"

namespace ui {

enum class BannerKind {
    Alert,  ///< rises from the bottom edge; its text is `alert`
    Goal,   ///< comes down from the top edge; its text is `goalName`
};

/// A message that slides in for a second, and out again five seconds after the call. Touches pass through it.
class Banner : public stage::Node {
public:
    Banner(std::string name, BannerKind kind);

    /// Replaces a message that is still showing, and starts over from out of sight. It must be on a stage.
    void announce(const QString& text);
    const QString& text() const { return text_->text(); }

private:
    void buildAlert();
    void buildGoal();

    stage::Text* text_ = nullptr;
    double hiddenY_ = 0;
    double shownY_ = 0;
    base::Connection timer_;
};

}  // namespace ui
