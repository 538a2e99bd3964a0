/*
 * Lets the player pick the driver's gender from two portrait cards. Each card is built from the
 * draft, so both portraits carry the looks chosen so far. The choice reports the index of the
 * picked card, which is written straight into the draft, and the trail is then redrawn because the
 * list of steps depends on the gender.
 */
#include "driver/wizard/gender_step.h"

#include "ui/choice.h"
#include "ui/paint.h"

namespace driver {
namespace {

constexpr QSizeF kCardSize{372, 396};
constexpr double kCardTop = 84;
constexpr QRectF kLabelBox{66, 388, 240, 58};
constexpr QColor kUnlit{170, 165, 200};

struct Option {
    const char* name;  ///< also its caption and its icon
    career::Gender gender;
    double left;
    QColor sky;
    QColor horizon;
};
/// In the order of `Gender`.
constexpr std::array kOptions{
    Option{"male", career::Gender::Male, 92, {0x14, 0x50, 0x9E}, ui::kIon},
    Option{"female", career::Gender::Female, 496, {0x5B, 0x1F, 0x9A}, ui::kFlare},
};

struct CardSpec {
    Option option;
    career::Looks looks;
};

/// Frame 2 is chosen: lit, with a glowing edge.
class GenderCard : public stage::Node {
public:
    GenderCard(std::string name, CardSpec spec) : Node(std::move(name)) {
        const Option& option = spec.option;
        const QRectF box({}, kCardSize);
        // The spec is this card's own copy, so it can wear its option's gender while the draft
        // keeps the chosen one.
        spec.looks.gender = option.gender;
        glow_ = &addPicture(ui::shared(ui::Look("gender glow"), ui::grown(box, 24), [box](QPainter& painter) {
            ui::paintHalo(painter, ui::chamfered(box), ui::kSodium, 44, 0.09);
            painter.strokePath(ui::chamfered(ui::grown(box, 2), 19), QPen(ui::kSodium, 5));
        }));
        portrait_ = &add<shell::Portrait>("", shell::PortraitSpec{box, spec.looks, option.sky, option.horizon});
        label_ = &add<ui::Button>("", ui::ButtonSpec{.box = kLabelBox, .text = option.name, .icon = option.name});
        // The label only displays; a press belongs to the card as a whole.
        label_->setTouchable(stage::Touchable::No);
        // The label hangs below the card, down to 446 against 396, so the hit area must join the
        // two.
        moveTo(option.left, kCardTop).setHitArea(box.united(kLabelBox));
        setFrameCount(2);
        // Brings glow, tint and label into line with the starting frame, before any choice changes
        // it.
        GenderCard::showFrame(frame());
    }

protected:
    void showFrame(int frame) override {
        const bool chosen = frame == 2;
        glow_->setVisible(chosen);
        portrait_->setColour(chosen ? stage::ColourTransform{} : stage::ColourTransform::lit(kUnlit));
        label_->setChosen(chosen);
    }

private:
    stage::Node* glow_;
    stage::Node* portrait_;
    ui::Button* label_;
};

}  // namespace

GenderStep::GenderStep(shell::GameRoot& root) : WizardScreen(root) {
    add<stage::Text>("", QRectF(92, 560, 580, 58), ui::bodyStyle(23), "Who's taking the wheel?");
    auto& genders = add<ui::Choice>("");
    for (const Option& option : kOptions) genders.addOption<GenderCard>(option.name, CardSpec{option, driver_});
    genders.choose(static_cast<int>(driver_.gender));
    genders.picked.listen([this](int index) {
        root_.play(shell::Sound::Select);
        // The index is cast as it is, so `kOptions` must follow the values of `Gender`, starting
        // from 0.
        driver_.gender = static_cast<career::Gender>(index);
        showTrail();
    });
}

}  // namespace driver
