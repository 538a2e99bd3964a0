#pragma once

#include "ui/icon.h"

namespace racing {

/// A tell-tale on the dashboard. Each of its frames is a colour that it burns in, or dark.
class Lamp : public stage::Node {
public:
    using Light = std::optional<QColor>;
    static constexpr Light kDark{};

    Lamp(std::string name, const ui::IconName& icon, QPointF centre, std::vector<Light> frames);

    /// Flashes through the frames from `first` to the last, that many times, and then shows frame 1.
    void play(int first, int rounds);
    void gotoAndStop(int frame);

protected:
    void showFrame(int frame) override;

private:
    std::vector<Light> frames_;
    Node& glow_;
    ui::Icon& icon_;
    base::Connection flashing_;
};

}  // namespace racing
