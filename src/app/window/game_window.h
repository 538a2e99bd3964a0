#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "app/game.h"
#include "app/window/pacer.h"
#include "app/window/presenter.h"
#include "app/window/repeat_filter.h"
#include "app/window/stage_input.h"

namespace app {

/// Runs a game by the wall clock and shows it. It wakes only for input and for what the game has due.
class GameWindow final : public QWindow {
public:
    GameWindow(Game& game, Graphics graphics);
    ~GameWindow() override;

    /// Tells the game that it is about to end: its moment to save.
    void endGame();

protected:
    bool event(QEvent* event) override;

private:
    /// Whether the event was input for the stage.
    bool deliver(QEvent& event);
    base::Millis wallTime() const { return std::chrono::nanoseconds(wall_.nsecsElapsed()); }
    /// Brings the game's time up to the present.
    void catchUp();
    /// Raises a lifecycle event.
    void announce(const base::Signal<>& signal);
    void applicationStateChanged(Qt::ApplicationState state);
    void step();
    void present(Presenter::Extent extent);

    Game& game_;
    platform::Services& services_;
    std::unique_ptr<Presenter> presenter_;
    StageInput input_;
    RepeatFilter repeats_;
    Pacer pacer_;
    QElapsedTimer wall_;
    QTimer alarm_;
    bool active_ = true;
};

}  // namespace app
