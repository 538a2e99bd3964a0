/*
 * Takes carousels, sliding menus, banners, notices and dialogs through their timed behaviour and
 * checks where they rest, which callbacks run and which touches they let through. A test starts an
 * action, advances the stage by a chosen span and then looks at positions, captures or counters.
 * The spans are picked to fall on a known side of the widget's own timings, so changing a duration
 * in a widget can call for new spans here.
 */
#include "ui/banner.h"
#include "ui/carousel.h"
#include "ui/dialog.h"
#include "ui/notice.h"
#include "ui/slide_menu.h"
#include "widget_test.h"

namespace ui {
namespace {

using OverlayTest = WidgetTest;

TEST_F(OverlayTest, ACarouselCentresTheLastPressedTileAndKeepsItsSpacing) {
    auto& row = stage.add<Carousel>("", CarouselSpec{.entries = std::vector<Entry>(20, {"", "Rims", "rims"})});
    // Measured before the taps, because the same distance afterwards shows that the tiles kept
    // their spacing while the row moved.
    const double span = row.option(19).x() - row.option(0).x();
    tap(row.option(8));
    stage.advance(200ms);
    tap(row.option(6));
    stage.advance(1s);
    EXPECT_EQ(row.chosen(), 6);
    EXPECT_EQ(row.option(8).frame(), 1);
    EXPECT_NEAR(row.option(6).x(), stage::kWidth / 2, 1);
    EXPECT_NEAR(row.option(19).x() - row.option(0).x(), span, 1e-6);
}

TEST_F(OverlayTest, AMenuLeavesOnceForTheLastRequest) {
    for (const Waits waits : {Waits::Above, Waits::Below}) {
        // Captured before the menu is added, so that an equal capture at the end means that no
        // part of it is left in view.
        const QImage empty = stage.capture();
        auto& menu = stage.add<SlideMenu>("", SlideMenuSpec{.entries = {{"", "Paint", "spray"}}, .waits = waits});
        menu.slideIn();
        stage.advance(1s);
        EXPECT_EQ(menu.y(), stage::kHeight / 2);

        std::string ended;
        menu.slideOut([&] { ended += "first"; });
        stage.advance(500ms);
        // Arrives 500 ms after the first request and must replace its callback. The callbacks
        // append to the string, so running both would give "firstsecond" and running this one
        // twice "secondsecond".
        menu.slideOut([&] { ended += "second"; });
        stage.advance(1s);
        EXPECT_EQ(ended, "second");
        EXPECT_EQ(stage.capture(), empty);
    }
}

TEST_F(OverlayTest, ABannerStaysFiveSecondsAfterItsLatestMessage) {
    // The second message comes while the first is showing, or while it is leaving.
    for (const base::Millis pause : {3000ms, 5500ms}) {
        auto& banner = stage.add<Banner>("", BannerKind::Alert);
        banner.announce("first");
        stage.advance(pause);
        banner.announce("second");
        // With the 3000 ms pause this ends 7900 ms after the first message, so the banner can
        // still be up only if the second one restarted its five seconds. The next 1200 ms bring it
        // to 6100 ms after the second message, when it must be below the stage.
        stage.advance(4900ms);
        EXPECT_EQ(banner.stageBounds().bottom(), stage::kHeight);
        stage.advance(1200ms);
        EXPECT_GT(banner.stageBounds().top(), stage::kHeight);
    }
}

TEST_F(OverlayTest, ANoticeDropsInAndRemovesItself) {
    // Held by a `Ref` because the notice removes itself: the reference then tests false, where a
    // plain one would dangle.
    const stage::Ref<Notice> notice = &stage.add<Notice>("", NoticeSpec{.title = "Bonus", .icon = "coin"});
    int gone = 0;
    notice->gone.listen([&] { ++gone; });
    stage.advance(2s);
    EXPECT_EQ(notice->position(), stage::kArea.center());
    stage.advance(3s);
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(notice);
}

TEST_F(OverlayTest, OnlyAModalDialogKeepsTouchesFromTheScreen) {
    int presses = 0;
    // Stands for the screen beneath. It covers the whole stage and is added before the dialogs, so
    // they lie above it.
    stage.add().setHitArea(stage::kArea).onPress([&] { ++presses; });
    for (const bool modal : {true, false}) {
        auto& dialog = stage.add<Dialog>("", DialogSpec{.title = "Sell", .buttons = {{"yes", "Yes"}}, .modal = modal});
        tap(stage::kArea.center());
        tap({10, 10});
        // The tap at the centre falls on the dialog, and the one at (10, 10) beside it, which
        // gives 1 press without modality and 0 with it. The exchange also resets the count for the
        // next round.
        EXPECT_EQ(std::exchange(presses, 0), modal ? 0 : 1);
        dialog.remove();
    }
}

TEST_F(OverlayTest, ADialogTakesNoPressForAMomentEachTimeItOpens) {
    auto& dialog = stage.add<Dialog>("", DialogSpec{.title = "Sell", .buttons = {{"yes", "Yes"}}});
    int presses = 0;
    dialog.button("yes").onPress([&] { ++presses; });
    const QPointF yes = dialog.button("yes").stageBounds().center();
    for (int opened = 1; opened <= 2; ++opened) {
        tap(yes);
        // One millisecond short of the settle time, a tap must still be lost; one millisecond
        // later it counts. The lost taps must not restart the wait, but hiding and showing the
        // dialog must.
        stage.advance(kSettleTime - 1ms);
        tap(yes);
        EXPECT_EQ(presses, opened - 1);
        stage.advance(1ms);
        tap(yes);
        EXPECT_EQ(presses, opened);
        dialog.hide();
        dialog.show();
    }
}

}  // namespace
}  // namespace ui
