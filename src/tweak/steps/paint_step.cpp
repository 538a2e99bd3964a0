/*
 * Lets the player choose an area with the pager, mix a colour with three sliders and see it on a
 * sample before it touches the car. The mixer holds the only copy of the colour being mixed;
 * sample and car both read it through mixed(). Choosing another area changes the title and icon
 * but not the mix, so one colour can go on several areas. Nothing reaches the car or its design
 * until applyPaint().
 */
#include "tweak/steps/paint_step.h"

#include "base/cycle.h"
#include "career/numbers.h"
#include "ui/paint.h"
#include "ui/plate.h"

namespace tweak {
namespace {

using shell::Sound;

constexpr QRectF kSample{36, 20, 124, 98};

stage::PicturePtr sampleShine() {
    return stage::drawn(ui::grown(kSample, 16), [](QPainter& painter) {
        ui::paintGloss(painter, kSample);
        painter.strokePath(ui::slab(ui::grown(kSample, 4), 12), ui::roundPen(ui::kMist, 1.5));
    });
}

}  // namespace

PaintStep::PaintStep(Visit& visit)
    : Step(visit, 3, "Spray paint"),
      panel_(add()),
      maximize_(add<ui::Button>("paint_maximize",
                                ui::ButtonSpec{.box = {770, 516, 170, 50}, .text = "Mixer", .icon = "up"})) {
    const ui::StepperSpec pager{kTopRow, {}, "paint_prevcat", "paint_nextcat", "left", "right"};
    // The stepper's own label serves as the area's title. Its box gives up 46 at the left, which
    // makes room before the text.
    title_ = &addStepper(panel_, "", pager, [this](int by) { stepArea(by); }).label();
    title_->setName("paintCategory");
    title_->setBox(title_->box().adjusted(46, 0, 0, 0));
    icon_ = &panel_.add<ui::Icon>("", ui::IconSpec{.centre = {386, 42}, .colour = ui::kIon});
    // Has to come before updatetestClip(), which uses the mixer and both sample nodes that are
    // made here.
    addMixingDesk(panel_.add<ui::Panel>("paint_bgMC", ui::PanelSpec{.box = {12, 436, 936, 138}}));
    maximize_.hide().onPress([this] { fold(false); });
    paintText();
    updatetestClip();
}

void PaintStep::addMixingDesk(ui::Panel& desk) {
    // The outline is the same slab grown by 4 on each side and added before the fill. Both are
    // drawn white and get their colour later from updatetestClip().
    sampleOutline_ = &desk.addPicture(stage::filled(ui::slab(ui::grown(kSample, 4), 12), Qt::white), "sampleoutline");
    sampleFill_ = &desk.addPicture(stage::filled(ui::slab(kSample, 9), Qt::white), "samplefill");
    desk.addPicture(sampleShine());

    mixer_ = &desk.add<ui::ColourMixer>("", ui::ColourMixerSpec{.box = {192, 4, 500, 130},
                                                                .sliders = {"redSlider", "greenSlider", "blueSlider"},
                                                                .values = {"redTxt", "greenTxt", "blueTxt"},
                                                                .kind = ui::SliderKind::Whole});
    mixer_->changed.listen([this](const QColor&) { updatetestClip(); });

    desk.add<ui::Button>("paint_minimize", ui::ButtonSpec{.box = {730, 12, 186, 46}, .text = "Hide", .icon = "down"})
        .onPress([this] { fold(true); });
    const ui::Entry apply{"applyPaint", "Apply", "spray", ui::Tone::Primary};
    desk.add<ui::Button>(apply.name, apply.button({720, 68, 186, 56})).onPress([this] { applyPaint(); });
}

career::Rgb PaintStep::mixed() const {
    const QColor colour = mixer_->mixed();
    return {colour.red(), colour.green(), colour.blue()};
}

void PaintStep::stepArea(int by) {
    visit_.play(Sound::Item);
    // The index must stay below the size of the paint order, as area() reads it with at().
    paintSelection_ = base::cycled(paintSelection_, by, career::kTweakPaintOrder.size());
    paintText();
}

void PaintStep::paintText() {
    title_->setText(career::toText(career::paintArea(area()).title));
    icon_->setIcon(career::paintArea(area()).key);
}

void PaintStep::updatetestClip() {
    sampleFill_->setColour(stage::ColourTransform::flat(mixed().toColor()));
    // Uses the same shade that applyPaint() hands to the car, so the sample's outline matches what
    // will be painted.
    sampleOutline_->setColour(stage::ColourTransform::flat(mixed().darker(career::kTweakOutlineShade).toColor()));
}

void PaintStep::applyPaint() {
    visit_.play(Sound::Spray);
    visit_.collection.car().paint(area(), mixed(), career::kTweakOutlineShade);
    // The car's drawing has the new colour already; this records it in the design, which would
    // otherwise keep the old one.
    visit_.collection.design().setColour(area(), mixed());
}

// The pager, the icon and the desk are all inside panel_ and vanish together. The maximize button
// is a child of the step itself, so it can still be seen and pressed.
void PaintStep::fold(bool folded) {
    visit_.play(Sound::Part);
    panel_.setVisible(!folded);
    maximize_.setVisible(folded);
}

}  // namespace tweak
