#pragma once

#include "tweak/games/best.h"
#include "tweak/pages/page.h"
#include "ui/notice.h"

namespace tweak {

/// Wait at the line for the green light, then hit the gas.
class ReactionGame final : public Page {
public:
    explicit ReactionGame(Visit& visit);

    void opened() override;

private:
    void addPedal();
    void start();
    void showLight(bool green);
    void react();
    void falseStart();
    void driveOff(double seconds);
    void driveBack(const cars::Car& car);
    /// The game is ready again when the popup has left, also if the player has.
    ui::Notice& showResult(ui::NoticeSpec spec, const QString& remark);
    void roll(const cars::Car& car, double toX, double turns, QEasingCurve::Type ease);

    Best best_;
    Node& backdrop_;
    Node& back_;
    stage::Text& highscore_;
    Node& redLight_;
    Node& greenLight_;
    Node& start_;
    Node& holder_;

    bool pedalLive_ = false;
    base::Connection red2Green_;
    base::Millis greenAt_{0};
};

}  // namespace tweak
