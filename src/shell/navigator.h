#pragma once

#include <map>

#include "shell/screen_id.h"
#include "stage/node.h"

namespace shell {

class GameRoot;
class Screen;

using ScreenFactory = std::function<std::unique_ptr<Screen>(GameRoot&)>;
using ScreenTable = std::map<ScreenId, ScreenFactory>;

/// Shows one screen at a time. A change takes effect when the handler that asked for it has returned; of several asked
/// for in one handler the last holds.
class Navigator {
public:
    Navigator(GameRoot& root, stage::Node& holder, ScreenTable screens);
    ~Navigator();

    /// Going to the screen that is shown does nothing.
    void go(ScreenId screen);
    /// Leaves the screen that is shown and enters it afresh.
    void reenter();
    /// Destroys the screen and shows none: the game is ending.
    void close();

    ScreenId current() const { return current_; }

    /// The old screen is gone and the one named is about to be made.
    base::Signal<ScreenId> entering;

private:
    void request(ScreenId screen);
    void enter(ScreenId screen);

    GameRoot& root_;
    stage::Node& holder_;
    ScreenTable screens_;
    ScreenId current_ = ScreenId::Title;
    std::optional<ScreenId> requested_;
};

}  // namespace shell
