#pragma once

#include "shell/game_root.h"

namespace racing {

/// The voice of the player's car. Whatever loops falls silent with it; a single effect plays to its end.
class EngineSounds {
public:
    explicit EngineSounds(shell::GameRoot& root) : root_(root) {}
    ~EngineSounds() { resetSounds(); }

    /// Plays once: the starter, a gear change, the tires.
    void effect(shell::Sound sound) { engineChannel_ = root_.play(sound); }
    void stopEffect() { engineChannel_.stop(); }
    void idle();
    void spray();

    // In neutral.
    void revUp() { effect(shell::Sound::RevTo); }
    void hitLimiter();
    void leaveLimiter() { limiterChannel_.stop(); }
    void revDown();

    // In gear. Each sweep begins at the pitch where the other one stopped, and ends in a loop.
    void accelerate();
    void decelerate();
    /// The car has rolled to a halt.
    void stand();
    void beginRedline();
    void endRedline();

    void resetSounds();

private:
    struct Sweep {
        shell::Sound sound;
        shell::Sound constantSound;
        platform::Channel channel;
        platform::Channel constantChannel;
        base::Connection completion;

        void stop();
    };

    void turnAround(Sweep& from, Sweep& to);
    platform::Channel loop(shell::Sound sound);

    shell::GameRoot& root_;
    platform::Channel engineChannel_;
    platform::Channel idleChannel_;
    platform::Channel revChannel_;
    platform::Channel limiterChannel_;
    platform::Channel nosChannel_;
    Sweep rising_{shell::Sound::Acceleration, shell::Sound::Acceleration2};
    Sweep falling_{shell::Sound::Deceleration, shell::Sound::Deceleration2};
};

}  // namespace racing
