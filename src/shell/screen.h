#pragma once

#include "shell/game_root.h"

namespace shell {

/// A node that runs things in time. Its timers, frame loops and pending answers end when it is destroyed.
class Actor : public stage::Node {
public:
    Actor(std::string name, GameRoot& root) : Node(std::move(name)), root_(root) {}

protected:
    void after(base::Millis delay, std::function<void()> action) { keep(clock().after(delay, std::move(action))); }
    void everyFrame(std::function<void()> action) { keep(clock().everyFrame(std::move(action))); }
    void keep(base::Connection connection) { connections_ += std::move(connection); }
    /// For timers that are stopped or restarted: keep their connection in a member.
    stage::Clock& clock() const { return root_.stage().clock(); }

    GameRoot& root_;

private:
    base::Connections connections_;
};

/// One screen of the game: made on entry, with its constructor as its set-up, and destroyed on leaving.
class Screen : public Actor {
public:
    explicit Screen(GameRoot& root) : Actor(std::string(labelOf(root.navigator().current())), root) {}
    ~Screen() override;

protected:
    /// Shows the banner advert until the first frame after this screen is left.
    void showBanner();

private:
    bool showsBanner_ = false;
};

}  // namespace shell
