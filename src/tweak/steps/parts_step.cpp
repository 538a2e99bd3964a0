/*
 * Pages through kinds of part with one stepper and through the variants of the current kind with a
 * pair of edge arrows. The pager's frame holds which kind is current and the car holds the
 * variants, so the step keeps no copy of either and reads both afresh. Each step of either sort,
 * and each entry, ends in `checkArrows`, which brings the arrows and the counter into line with
 * the car.
 */
#include "tweak/steps/parts_step.h"

#include "career/numbers.h"
#include "cars/cabin/cabin_parts.h"
#include "stage/stage.h"
#include "ui/paint.h"

namespace tweak {

using cars::PartCategory;
using shell::Sound;

/// Frame 1 invites the player to begin; each later frame is a kind of part.
class PartsStep::Pager final : public stage::Node {
public:
    explicit Pager(const std::function<void(int)>& stepped)
        : Node("currentpartsMC"),
          label_(addStepper(*this, "",
                            {kTopRow, "Choose a part", "scene2_prevcatMC", "scene2_nextcatMC", "left", "right"},
                            stepped)
                     .label()),
          icon_(add<ui::Icon>("menu_partslogoMC",
                              ui::IconSpec{.icon = "wrench", .centre = {386, 42}, .colour = ui::kIon})) {
        // One frame more than there are kinds, for the invitation: with 10 kinds the frames run
        // from 1 to 11.
        setFrameCount(career::kVariantKinds.size() + 1);
        label_.setBox(label_.box().adjusted(46, 0, 0, 0));
    }

    std::optional<PartCategory> kind() const {
        // Frame 2 is the category of value 0 and frame 5 that of value 3. The paged categories
        // must therefore be numbered from 0 without gaps.
        return frame() == 1 ? std::nullopt : std::optional(static_cast<PartCategory>(frame() - 2));
    }

protected:
    void showFrame(int /*frame*/) override {
        const auto shown = kind();
        label_.setText(shown ? career::toText(career::partKind(*shown).caption) : "Choose a part");
        icon_.setIcon(shown ? career::partKind(*shown).key : "wrench");
    }

private:
    stage::Text& label_;
    ui::Icon& icon_;
};

PartsStep::PartsStep(Visit& visit)
    : Step(visit, 2, "Fit parts"),
      currentparts_(add<Pager>([this](int by) { stepCategory(by); })),
      previous_(addEdgeArrow(*this, "prevpartMAINMC", -1, [this](int by) { stepVariant(by); })),
      next_(addEdgeArrow(*this, "nextpartMAINMC", 1, [this](int by) { stepVariant(by); })),
      counter_(addCounter(*this, "variant_count")),
      importButton_(add<ui::Button>("importpattern",
                                    ui::ButtonSpec{.box = ui::centred({290, 58}).translated(stage::kArea.center()),
                                                   .text = "Import a pattern",
                                                   .icon = "picture",
                                                   .tone = ui::Tone::Primary})),
      adjusters_(add<AdjusterPanels>(visit)) {
    importButton_.hide().onPress([this] { importPattern(); });
}

// Nothing sets the counter or the arrows at construction, so they get their first values here.
void PartsStep::enter() {
    Step::enter();
    checkArrows();
}

void PartsStep::leave() {
    Step::leave();
    adjusters_.closeForOtherStep();
}

// The frame has to move before `openFor` and `checkArrows`, since both depend on `kind()`. On
// frame 1 the adjusters are handed an empty kind.
void PartsStep::stepCategory(int by) {
    visit_.play(Sound::Category);
    currentparts_.gotoFrame(currentparts_.frame() + by);
    importButton_.hide();
    adjusters_.openFor(currentparts_.kind());
    checkArrows();
}

void PartsStep::stepVariant(int by) {
    visit_.play(Sound::Item);
    const auto kind = currentparts_.kind();
    // On the invitation frame both arrows are visible, but a press does no more than play the
    // sound.
    if (!kind) return;
    const cars::Car& car = visit_.collection.car();
    car.stepVariant(*kind, by);
    // A step of the rear bumper in either direction puts the exhaust back to stock, so an exhaust
    // has to be chosen after the bumper.
    if (kind == PartCategory::RearBumper) car.showVariant(PartCategory::Exhaust, career::kStockVariant);
    if (kind == PartCategory::FrontSeats && car.variant(*kind) == cars::kPatternSeat) importButton_.show();
    checkArrows();
}

void PartsStep::checkArrows() {
    const auto kind = currentparts_.kind();
    const cars::Car& car = visit_.collection.car();
    // Variants count from 1. Of 4, variant 1 shows only the next arrow and variant 4 only the
    // previous one; a kind with a single variant shows neither.
    previous_.setVisible(!kind || car.variant(*kind) > 1);
    next_.setVisible(!kind || car.variant(*kind) < car.variantCount(*kind));
    counter_.setText(kind ? QString("Style %1 / %2").arg(car.variant(*kind)).arg(car.variantCount(*kind))
                          : "Parts up here, styles at the sides");
}

void PartsStep::importPattern() {
    visit_.play(Sound::Item);
    picking_ = visit_.root.services().picturePicker->pick([this](const platform::Pick& pick) {
        // A null picture leaves the car as it was and the button in place for another try.
        if (pick.picture.isNull()) return;
        visit_.collection.car().addSeatPattern(pick.picture);
        importButton_.hide();
    });
}

}  // namespace tweak
