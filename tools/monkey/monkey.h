#pragma once

#include <set>

#include "harness/script.h"
#include "targets.h"

namespace monkey {

/// Plays the game at random. The same seed plays the same game.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed);

    /// Does one thing, and throws if the game is unsound afterwards.
    void act();

    const std::set<shell::ScreenId>& reached() const { return reached_; }
    harness::Rig& rig() { return game_->rig(); }

private:
    /// A new player on the next device, with or without a career to start from.
    void beginLife();
    void start();

    void tap();
    void holdOrLetGo();
    void drag();
    void gesture();
    void strikeKey();
    void type();
    void enterCode();
    void wait();
    void leaveAlone();
    void raiseEvent();
    void resize();
    void paint();
    void restart();

    QPointF target();
    stage::Input& input() { return rig().stage().input(); }
    bool chance(double share) { return random_.unit() < share; }
    template <typename List>
    const auto& anyOf(const List& list) {
        return list[static_cast<std::size_t>(random_.pick(0, static_cast<int>(std::size(list)) - 1))];
    }

    base::Random random_;
    Targets targets_{random_};
    QTemporaryDir pictures_;
    std::unique_ptr<harness::Script> game_;
    std::set<shell::ScreenId> reached_;
    /// Where the second finger is, while it is down.
    std::optional<QPointF> held_;
    int lives_ = 0;
    int eventsLeft_ = 0;
};

}  // namespace monkey
