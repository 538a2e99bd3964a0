#pragma once

#include "base/random.h"
#include "racing/view/race_vars.h"
#include "racing/view/roadside.h"
#include "stage/sprites/sprite_animation.h"
#include "stage/sprites/sprite_layer.h"

namespace racing {

/// The street and the cars, on the sprite layer. The player's car stands still and the world moves past it.
class RaceView {
public:
    /// Takes the cars' side drawings; there is no `opponent` in practice.
    RaceView(stage::Stage& stage, const RaceVars& vars, base::Random& random, std::unique_ptr<stage::Node> player,
             std::unique_ptr<stage::Node> opponent);

private:
    /// A car's drawing, and the place where its textures are shown in turn.
    struct Lane {
        std::unique_ptr<stage::Node> drawing;
        stage::Node& holder;

        void drawAt(double scale) const;
        void turnWheels(double velocity) const;
    };

    void addSmoke(const std::vector<stage::Texture>& frames);
    void generateRaceTextures();
    void animate();
    void animateBlur();

    const RaceVars& vars_;
    base::Random& random_;
    stage::SpriteLayer layer_;
    Roadside& roadside_;
    Lane opponent_;
    Lane player_;
    stage::Sprite* nosBlur_ = nullptr;
    stage::SpriteAnimation* smokeMC_ = nullptr;
    stage::SpriteAnimation* wheelsmokeMC_ = nullptr;
    double drawnScale_ = 0;
    base::Connection redraw_;
    base::Connections connections_;
};

}  // namespace racing
