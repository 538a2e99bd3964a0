/*
 * Steps through a sprite's frames on a stage timer, which is set up only once play was called and
 * a stage is there, in either order.
 */
#include "stage/sprites/sprite_animation.h"

#include "stage/stage.h"

namespace stage {

SpriteAnimation::SpriteAnimation(std::string name, std::vector<Texture> frames, double framesPerSecond, Sizing sizing)
    : Sprite(std::move(name), std::move(frames), sizing), frameTime_(1s / framesPerSecond) {}

void SpriteAnimation::play() {
    if (!std::exchange(playing_, true)) stageChanged(stage());
}

void SpriteAnimation::stageChanged(Stage* stage) {
    ticks_ = stage && playing_ ? stage->clock().every(frameTime_, [this] { step(); }) : base::Connection();
}

void SpriteAnimation::step() {
    // Of 4 frames, 3 leads to 4, and 4 % 4 + 1 leads back to 1.
    gotoFrame(frame() % frameCount() + 1);
    if (frame() == 1) completed();
}

}  // namespace stage
