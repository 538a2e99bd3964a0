#pragma once

#include <functional>
#include <memory>

#include <QKeyEvent>
#include <QTimer>

namespace app {

/// X11 repeats a held key as a release and a press at one instant. Qt marks the two as a repeat only if the press has
/// already arrived when it handles the release; the rest would let go of the starter or the gas. So a release is held
/// back for a moment here, and dropped if its press follows.
class RepeatFilter {
public:
    explicit RepeatFilter(std::function<void(QKeyEvent&)> pass);

    void take(QKeyEvent& event);

private:
    void passRelease();

    std::function<void(QKeyEvent&)> pass_;
    std::unique_ptr<QKeyEvent> release_;
    QTimer wait_;
    int turnsLeft_ = 0;
};

}  // namespace app
