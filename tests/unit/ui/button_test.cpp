/*
 * Presses buttons and other small controls with a simulated finger and checks what they report and
 * how they look. A test adds widgets to the fixture's stage, taps them, and compares captures,
 * frames or the order in which callbacks were heard. Where a control must ignore a finger for a
 * while, the test advances the stage's time between taps. The caption test needs no touch and
 * measures buttons that are never put on the stage.
 */
#include "ui/button_grid.h"
#include "ui/slider.h"
#include "ui/swatch.h"
#include "ui/switch.h"
#include "ui/text_field.h"
#include "widget_test.h"

namespace ui {
namespace {

using ButtonTest = WidgetTest;

TEST_F(ButtonTest, LooksPressedUntilTheFingerIsLiftedAnywhere) {
    auto& button = stage.add<Button>("", ButtonSpec{.box = {100, 100, 160, 48}, .text = "Buy"});
    const QImage plain = stage.capture();
    input.press(0, button.position());
    EXPECT_NE(stage.capture(), plain);
    // This point is far outside the button, which spans 100 to 260 by 100 to 148, so lifting the
    // finger must restore the look even when it no longer covers the button.
    input.release(0, {800, 600});
    EXPECT_EQ(stage.capture(), plain);
}

TEST_F(ButtonTest, ALockedOptionIsHeardButNotChosen) {
    auto& views = stage.add<ViewSwitch>("", ViewSwitchSpec{.box = {100, 100, 226, 70}, .names = {"a", "b", "c"}});
    std::vector<int> heard;
    views.picked.listen([&](int view) { heard.push_back(view); });
    // Options count from 0, so this locks "c". Its tap is still heard as 2, but the choice stays
    // at 1 from the tap on "b", and frame 2 marks the chosen option.
    views.button(2).setLocked(true);
    tap(views["b"]);
    tap(views["c"]);
    EXPECT_THAT(heard, testing::ElementsAre(1, 2));
    EXPECT_EQ(views.chosen(), 1);
    EXPECT_THAT((std::array{views["a"].frame(), views["b"].frame(), views["c"].frame()}),
                testing::ElementsAre(1, 2, 1));
}

TEST_F(ButtonTest, OneShownWhereAFingerHasJustPressedTakesNoPressForAMoment) {
    const ButtonSpec spec{.box = {100, 100, 160, 48}};
    // `buy` and `sell` share one box, so `sell` appears right where the finger has just pressed,
    // while `next` appears well away from it.
    auto& buy = stage.add<Button>("", spec);
    auto& sell = stage.add<Button>("", spec);
    auto& next = stage.add<Button>("", ButtonSpec{.box = {600, 100, 60, 60}});
    sell.hide();
    next.hide();
    buy.onPress([&] {
        buy.hide();
        sell.show();
        next.show();
    });
    std::vector<std::string> heard;
    sell.onPress([&] { heard.emplace_back("sell"); });
    next.onPress([&] { heard.emplace_back("next"); });

    tap(buy);
    // Comes too soon on the spot just pressed, so it must be lost. `next` answers at once, and
    // `sell` answers after the settle time, which gives the order "next", "sell".
    tap(sell);
    tap(next);
    stage.advance(kSettleTime);
    tap(sell);
    EXPECT_THAT(heard, testing::ElementsAre("next", "sell"));
}

TEST_F(ButtonTest, CaptionsFitTheirPlates) {
    for (const Layout layout : {Layout::Row, Layout::Tile, Layout::Menu}) {
        for (const char* text : {"OK", "Forced induction and a great deal more", "WWWWWWWWWWWWWWWWWWWWWWWW"}) {
            Button button("", {.box = {0, 0, 180, 60}, .text = text, .icon = "turbo", .layout = layout});
            const auto& label = dynamic_cast<stage::Text&>(button.face()["label"]);
            EXPECT_TRUE(button.bounds().contains(label.box())) << text;
            // Without this, a caption shrunk to nothing would pass as one that fits.
            EXPECT_GT(label.textSize().width(), 0) << text;
            EXPECT_LE(label.textSize().width(), label.box().width() + 0.01) << text;
        }
    }
}

TEST_F(ButtonTest, SmallControlsAnswerAWholeFingertip) {
    const std::array<stage::Node*, 5> controls{
        &stage.add<Button>("button", ButtonSpec{.box = {100, 100, 20, 20}, .icon = "plus"}),
        &stage.add<Swatch>("swatch", SwatchSpec{{200, 100, 20, 20}, Qt::red}),
        &stage.add<Switch>("switch", SwitchSpec{.box = {300, 100, 40, 20}}),
        &stage.add<TextField>("field", TextFieldSpec{.box = {400, 100, 200, 24}}).input(),
        &stage.add<Slider>("", SliderSpec{.box = {100, 300, 120, 10}, .value = 128}).knob(),
    };
    // A 20 by 20 control reaches 10 units from its centre, so taps 21.5 units off on both axes
    // land outside its drawn box. The four corners together demand a touch area of at least 43 by
    // 43.
    constexpr double kReach = 21.5;
    for (stage::Node* control : controls) {
        int presses = 0;
        const auto counting = control->connect(stage::Touch::Press, [&] { ++presses; });
        for (const double x : {-kReach, kReach}) {
            for (const double y : {-kReach, kReach}) tap(control->stageBounds().center() + QPointF(x, y));
        }
        EXPECT_EQ(presses, 4) << control->name();
    }
}

}  // namespace
}  // namespace ui
