#pragma once

#include "base/time.h"
#include "stage/sprites/sprite.h"

namespace stage {

/// A sprite that shows its frames in turn, round and round, on the stage's clock. Hidden, it keeps running.
class SpriteAnimation final : public Sprite {
public:
    SpriteAnimation(std::string name, std::vector<Texture> frames, double framesPerSecond,
                    Sizing sizing = Sizing::Stretched);

    /// Does nothing if it plays already.
    void play();

    /// Each time that the last frame has been shown for its full time.
    base::Signal<> completed;

protected:
    void stageChanged(Stage* stage) override;

private:
    void step();

    base::Millis frameTime_;
    base::Connection ticks_;
    bool playing_ = false;
};

}  // namespace stage
