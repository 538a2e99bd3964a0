#pragma once

#include "ui/choice.h"

namespace ui {

/// Where a menu waits while it is out of sight.
enum class Waits { Above, Below };

struct SlideMenuSpec {
    std::vector<Entry> entries;
    QString title;
    Waits waits = Waits::Below;
    Qt::Edge side = Qt::LeftEdge;  ///< or Qt::RightEdge
    QColor accent = kFlare;
    double width = 350;  ///< halfway down
};

/// A drawer of rows along one side of the stage, beneath the status bar. It starts out of sight and rests at y = half
/// the stage's height. A press on a row is told through `picked` and marks nothing; `choose` does.
class SlideMenu : public Choice {
public:
    SlideMenu(std::string name, const SlideMenuSpec& spec);

    void slideIn();
    /// A later slide replaces this one, and its `done` with it.
    void slideOut(std::function<void()> done = {});
    /// Puts it out of sight at once.
    void putAway();

protected:
    void pick(int /*index*/) override {}

private:
    double waitingY() const;

    Waits waits_;
};

}  // namespace ui
