/*
 * Draws a dashboard lamp as a tinted icon over a glow, and flashes it on the stage's clock. play
 * and gotoAndStop both pick a frame, and showFrame turns that frame's colour, or the lack of one,
 * into the picture. One connection holds the running flash, so a new command replaces the old.
 */
#include "racing/dashboard/lamp.h"

#include "stage/stage.h"
#include "ui/paint.h"

namespace racing {
namespace {

constexpr base::Millis kFlash = 250ms;
constexpr QColor kUnlit{0x41, 0x48, 0x79};

}  // namespace

Lamp::Lamp(std::string name, const ui::IconName& icon, QPointF centre, std::vector<Light> frames)
    : Node(std::move(name)),
      frames_(std::move(frames)),
      glow_(add("glow")),
      icon_(add<ui::Icon>("icon", ui::IconSpec{.icon = icon, .size = 29})) {
    moveTo(centre);
    setFrameCount(static_cast<int>(frames_.size()));
    // Frame 1 is read at once, so `frames` must hold at least one entry.
    Lamp::showFrame(1);
}

void Lamp::play(int first, int rounds) {
    gotoAndStop(first);
    if (!stage()) return;
    // With three frames, play(2, 3) shows 2, 3, 2, 3, 2, 3 and goes back to 1 on the sixth tick,
    // after 1.5 s.
    flashing_ = stage()->clock().every(kFlash, [this, first, rounds]() mutable {
        if (frame() < frameCount()) {
            nextFrame();
        } else if (--rounds > 0) {
            gotoFrame(first);
        } else {
            gotoAndStop(1);
        }
    });
}

void Lamp::gotoAndStop(int frame) {
    flashing_.disconnect();
    gotoFrame(frame);
}

void Lamp::showFrame(int frame) {
    const Light& light = frames_[static_cast<std::size_t>(frame - 1)];
    glow_.setPicture(light ? ui::glowPicture({28, 24}, ui::faded(*light, 0.6)) : nullptr);
    icon_.setInk(light ? ui::mix(*light, ui::kWhite, 0.25) : kUnlit);
}

}  // namespace racing
