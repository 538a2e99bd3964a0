/*
 * Keeps one chosen upgrade category in step across the ring on the backdrop, the price panel and
 * the purchase button. A picked tile goes to choose, which stores the category, glides the ring to
 * that part's spot and refreshes the panel. A purchase uses the stored category and refreshes the
 * panel if it succeeds.
 */
#include "shop/engine/engine_screen.h"

#include "shell/bay/category_row.h"
#include "shop/engine/engine_display.h"
#include "shop/engine/upgrade_looks.h"
#include "shop/shop_menu.h"
#include "stage/svg.h"
#include "ui/paint.h"
#include "ui/theme.h"

namespace shop {
namespace {

/// Just clear of the alert, which follows every purchase.
constexpr double kCarouselY = 538;
constexpr double kRingRadius = 44;

std::vector<shell::Category> upgrades() {
    std::vector<shell::Category> all;
    for (const career::StageGain& upgrade : career::kStageGains) {
        const UpgradeLook& look = kUpgradeLooks[upgrade.category];
        // The constructor casts a picked tile's index straight to a category, so kStageGains has
        // to list its upgrades in enum order.
        all.push_back({upgrade.key, look.caption, static_cast<int>(upgrade.category) + 1, look.icon});
    }
    return all;
}

stage::PicturePtr ringPicture() {
    const QRectF circle = ui::centred({2 * kRingRadius, 2 * kRingRadius});
    return stage::drawn(ui::grown(circle, 18), [circle](QPainter& painter) {
        QPainterPath arcs;
        for (const double start : {15, 105, 195, 285}) {
            // Moving first keeps a line from joining one arc to the next. Each arc spans 60
            // degrees, such as 15 to 75, which leaves gaps of 30 around the axes.
            arcs.arcMoveTo(circle, start);
            arcs.arcTo(circle, start, 60);
        }
        ui::paintGlow(painter, {}, circle.size() * 0.65, ui::faded(ui::kGold, 0.22));
        painter.strokePath(arcs, ui::roundPen(ui::faded(ui::kInk, 0.8), 11));
        ui::paintNeon(painter, arcs, ui::kSodium, 4);
    });
}

}  // namespace

EngineScreen::EngineScreen(shell::GameRoot& root)
    : CareerScreen(root), ring_(addPicture(ringPicture())), display_(add<EngineDisplay>(career_.imperial())) {
    setPicture(stage::svg("shop/engine-room"));
    addHeading("Engine shop", kEngineMark);
    auto& row = add<shell::CategoryRow>("", root, "shop_engine_", upgrades());
    row.setY(kCarouselY);
    row.picked.listen([this](int tile) { choose(static_cast<career::EngineCategory>(tile)); });
    display_.purchase().onPress([this] {
        root_.play(shell::Sound::Select);
        if (career::buyStage(session_, category_)) refresh();
    });
    // Placed directly, since the glide in choose is meant for a change of category.
    ring_.moveTo(kUpgradeLooks[category_].spot);
    display_.slideIn();
    refresh();
}

void EngineScreen::choose(career::EngineCategory category) {
    category_ = category;
    const QPointF spot = kUpgradeLooks[category].spot;
    ring_.tween({.x = spot.x(), .y = spot.y(), .time = base::Millis(400), .ease = QEasingCurve::OutCubic});
    refresh();
}

void EngineScreen::refresh() {
    if (const auto* car = career_.drivenCar()) display_.refresh_engineDisplay(career_, car->userCar, category_);
}

}  // namespace shop
