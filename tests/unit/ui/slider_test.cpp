/*
 * Drags and taps sliders with one or two simulated fingers, alone and as parts of a colour mixer
 * and a scroll list, and checks the values that result and the ones reported. The fixture lays its
 * slider out so that a touch point can be written as a value plus a distance off the track.
 * Fingers are told apart by the number given to the input, and a drag lasts from a press to the
 * release or cancel that ends it.
 */
#include "ui/slider.h"

#include "ui/colour_mixer.h"
#include "ui/scroll_list.h"
#include "widget_test.h"

namespace ui {
namespace {

class SliderTest : public WidgetTest {
protected:
    /// Two units on screen for each unit of value, with the knob on 100.
    Slider& make(SliderKind kind) {
        // Cleared first, so that a test can go through several cases with one slider at a time in
        // the same place.
        stage.clear();
        return stage.add<Slider>("", SliderSpec{.box = {100, 280, 510, 40}, .value = 100, .kind = kind});
    }
    // The box is 510 wide for values up to 255, hence two units each, and its middle lies at y
    // 300. `at(150)` is (400, 300), and `off` moves the point below the track.
    static QPointF at(double value, double off = 0) { return {100 + 2 * value, 300 + off}; }
};

TEST_F(SliderTest, TheKnobKeepsItsGripAndStaysOnTheTrack) {
    Slider& slider = make(SliderKind::Holding);
    std::vector<double> heard;
    slider.changed.listen([&](double value) { heard.push_back(value); });
    input.press(0, at(105));
    // The press was 5 above the knob's value and that grip is kept: 125 gives 120, and 55 gives 50
    // even 200 units off the track. 400 is held to 255, 410 changes nothing and so is not
    // reported, and -40 is held to 0.
    for (const QPointF point : {at(125), at(55, 200), at(400), at(410), at(-40)}) input.move(0, point);
    // A value set from code moves the knob but is not reported, so 7 is missing from the list
    // below.
    slider.setValue(7);
    EXPECT_THAT(heard, testing::ElementsAre(120, 50, 255, 0));
    EXPECT_EQ(slider["sliderKnob"].position(), QPointF(7, 0));
}

TEST_F(SliderTest, ADragEndsWhereverItsFingerIsLifted) {
    for (const bool cancelled : {false, true}) {
        Slider& slider = make(SliderKind::Holding);
        input.press(0, at(100));
        input.press(1, at(20, 200));
        input.move(1, at(30, 200));
        input.release(1, at(30, 200));
        EXPECT_EQ(slider.value(), 100) << "another finger neither drags it";
        input.move(0, at(150, 200));
        EXPECT_EQ(slider.value(), 150) << "nor lets it go";

        cancelled ? input.cancel() : input.release(0, at(150, 200));
        input.move(0, at(155));
        // This press is 200 units off the track and takes no hold, so moving onto the track
        // afterwards must leave the value at 150.
        input.press(0, at(20, 200));
        input.move(0, at(160));
        input.release(0, at(160));
        EXPECT_EQ(slider.value(), 150);
    }
}

TEST_F(SliderTest, ASlippingKnobIsLetGoWhenTheFingerLeavesIt) {
    Slider& slider = make(SliderKind::Slipping);
    input.press(0, at(100));
    input.move(0, at(180));
    input.move(0, at(190, 10));
    EXPECT_EQ(slider.value(), 190) << "a quick finger along the track does not slip";
    // At 60 units off the track the knob is let go, where 10 units were still tolerated. Coming
    // back to the track at 195 does not pick it up again.
    input.move(0, at(190, 60));
    input.move(0, at(195));
    EXPECT_EQ(slider.value(), 190);
}

TEST_F(SliderTest, ATapOnTheTrackSnapsExceptAtItsEnds) {
    // The stretch at the start that ignores taps is as wide as the knob, so the cases need its
    // width, in units of value: a tap at `knob` leaves the value at 100, and one at `knob + 1` is
    // taken.
    const double knob = make(SliderKind::Holding).knobWidth();
    const std::vector<std::tuple<SliderKind, double, double>> cases{
        {SliderKind::Holding, 200.5, 200.5}, {SliderKind::Slipping, 40, 40},
        {SliderKind::Holding, knob, 100},    {SliderKind::Holding, knob + 1, knob + 1},
        {SliderKind::Holding, 255, 100},     {SliderKind::Holding, 254, 254},
        {SliderKind::Holding, 105, 100},  // on the knob
        {SliderKind::Whole, 2.25, 2},
    };
    for (const auto& [kind, tapped, expected] : cases) {
        Slider& slider = make(kind);
        tap(at(tapped));
        EXPECT_EQ(slider.value(), expected) << "tapped at " << tapped;
        stage.advance(stage::kDoubleTapGap);  // each case is a tap of its own, not the second of a double tap
    }
}

TEST_F(SliderTest, AMixerTellsOfDragsButNotOfPresets) {
    auto& mixer = stage.add<ColourMixer>("", ColourMixerSpec{.box = {100, 100, 390, 129}});
    std::vector<QColor> heard;
    mixer.changed.listen([&](const QColor& colour) { heard.push_back(colour); });
    mixer.preset({10, 10, 10});
    input.press(0, mixer.slider(1).knob().toStage({}));
    // Far beyond the mixer's right edge at 490, so the slider stops at 255. Slider 1 is the green
    // one, and the single report shows that the preset before it was silent.
    input.move(0, {900, 0});
    EXPECT_THAT(heard, testing::ElementsAre(QColor(10, 255, 10)));
}

TEST_F(SliderTest, AListScrollsByItsRateAndHiddenRowsCannotBePressed) {
    auto& scroller = stage.add<ScrollList>("", ScrollListSpec{.box = {100, 100, 400, 300}, .slider = "bar", .rate = 2});
    int presses = 0;
    scroller.list().add().setHitArea({0, 0, 300, 1000}).onPress([&] { ++presses; });
    input.press(0, scroller["bar"]["sliderKnob"].toStage({}));
    // Well below the box, whose bottom is at 400, so the bar goes to its end. The list's -510 is
    // 255 times the rate of 2.
    input.move(0, {480, 630});
    input.release(0, {480, 630});
    EXPECT_EQ(scroller.list().y(), -510);

    // The box spans y 100 to 400, and the scrolled row still reaches past both edges. Only the tap
    // at 200 may count, since the other two hit hidden parts of the row.
    for (const double y : {50, 200, 450}) tap({200, y});
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace ui
