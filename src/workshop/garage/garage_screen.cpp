#include "workshop/garage/garage_screen.h"

#include "career/tables/show_car.h"
#include "cars/standing.h"
#include "shell/race_card.h"
#include "stage/svg.h"
#include "ui/tag.h"
#include "workshop/garage/jobs_board.h"

namespace workshop {
namespace {

constexpr QRectF kDoorway{220, 160, 520, 352};
constexpr double kDoorLift = 288;
constexpr QPointF kCarFloor{480, 506};
constexpr double kCarScale = 0.76;
/// The car itself within its drawing, which is wider than the doorway.
constexpr QRectF kCarOutline{130, 90, 550, 343};
constexpr QRectF kHint{290, 532, 380, 42};

}  // namespace

GarageScreen::GarageScreen(shell::GameRoot& root) : CareerScreen(root) {
    stage::Node& shop = add("shop_display");
    if (career_.initialPlay) {
        shop.setPicture(stage::svg("garage/workbench"));
        add<JobsBoard>("jobs_display", root, session_);
        addHeading("Auto shop");
    } else {
        addIntroduction(shop);
    }
}

void GarageScreen::addIntroduction(stage::Node& shop) {
    shop.setPicture(stage::svg("garage/front"));

    stage::Node& prowler = cars::stand(shop.add("prowler"), cars::View::Front, kCarFloor, kCarScale);
    cars::fillHolder(prowler, career::kShowCarModel, cars::View::Front)
        .paint(cars::PaintCategory::FullSpray, career::kShowCarColour);
    prowler.setBounds(kCarOutline).setHitArea(kCarOutline).onPress([this] { prowlerHandler(); });

    stage::Node& door = shop.add().setClip(kDoorway).addPicture(stage::svg("garage/door"), "garagedoor");
    door.moveTo(kDoorway.topLeft()).setTouchable(stage::Touchable::Solid);
    doorTap_ = door.connect(stage::Touch::Press, [this, &door] { garagedoorHandler(door); });

    doorHint_ = &add<ui::Tag>(
        "", ui::TagSpec{.box = kHint, .text = "Tap the door to open up", .icon = "up", .colour = ui::kSodium});
    carHint_ =
        &add<ui::Tag>("", ui::TagSpec{.box = kHint, .text = "Tap the car to race it", .icon = "flag"}).setAlpha(0);
}

void GarageScreen::garagedoorHandler(stage::Node& door) {
    root_.play(shell::Sound::Garage);
    doorHint_->tween({.alpha = 0, .time = 300ms});
    door.tween({.y = door.y() - kDoorLift, .time = 3s, .ease = QEasingCurve::InOutQuint, .done = [this] {
                    carHint_->tween({.alpha = 1, .time = 300ms});
                }});
    doorTap_ = {};
}

void GarageScreen::prowlerHandler() {
    root_.play(shell::Sound::Accelerate);
    root_.visit<shell::RaceCard>().raceMode = shell::RaceMode::Intro;
    root_.go(shell::ScreenId::Racing);
}

}  // namespace workshop
