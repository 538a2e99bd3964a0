#pragma once

#include "tweak/games/best.h"
#include "tweak/games/gas_display.h"
#include "tweak/pages/page.h"

namespace tweak {

/// Hold the pump's handle, and let go as close to the target as you dare.
class GasGame final : public Page {
public:
    explicit GasGame(Visit& visit);
    ~GasGame() override { pumping_.stop(); }

    void opened() override;

private:
    /// The frames of the cover over the handle, which tell the player what to do next.
    enum Cover { NoOctane = 1, Armed, Finished };

    void addHandle();
    void addOctanes();
    void showBest();
    /// `action`, but doing nothing while the handle is held.
    std::function<void()> unlessFilling(std::function<void()> action) const;

    void fillup(std::size_t octane);
    void startWatch(const stage::TouchEvent& press);
    void stopWatch(const stage::TouchEvent& leaving);
    void reset();

    Best best_;
    Node* handle_ = nullptr;
    Node* cover_ = nullptr;
    Node* back_ = nullptr;
    GasDisplay* display_ = nullptr;
    std::vector<Node*> buttons_;
    std::vector<Node*> lamps_;

    /// From the choice of an octane until the handle is let go.
    std::optional<Fill> fill_;
    std::optional<int> fingerOnHandle_;
    base::Connection mainTimer_;
    platform::Channel pumping_;
};

}  // namespace tweak
