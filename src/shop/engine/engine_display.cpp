/*
 * Shows what an engine upgrade would change and what it costs: a heading for the category, the
 * stage, three rows of before, after and gain, and a price beside a Buy button. The constructor
 * builds all the nodes once and settles the unit labels. refresh_engineDisplay() then takes one
 * quote from the career rules and only rewrites texts, colours and the indicator's frame. Both
 * walk kFigures by index, so a row and its figure stay matched.
 */
#include "shop/engine/engine_display.h"

#include <cmath>

#include "career/numbers.h"
#include "shop/engine/upgrade_looks.h"
#include "ui/heading.h"
#include "ui/paint.h"
#include "ui/theme.h"

namespace shop {
namespace {

using career::EngineCategory;
using career::EngineFigures;
using stage::Text;

constexpr QRectF kPanel{504, 66, 444, 414};
// In the panel.
constexpr QPointF kIcon{56, 54};
constexpr QRectF kTitle{104, 16, 236, 42};
constexpr QRectF kBlurb{104, 60, 230, 40};
constexpr QRectF kStageCaption{350, 18, 76, 18};
constexpr QRectF kStage{354, 38, 68, 48};
constexpr QRectF kFirstRow{24, 130, 396, 58};
// Rows 58 high at this pitch leave gaps of 6. The third runs from y 258 to 316, clear of the
// button that starts at 338, so a fourth row would not fit.
constexpr double kRowPitch = 64;
constexpr QRectF kCost{24, 346, 170, 44};
constexpr QRectF kPurchase{214, 338, 202, 58};
// In a row.
constexpr QRectF kUnit{18, 5, 110, 16};
constexpr QRectF kValue{18, 20, 100, 36};
// The second column is the first one moved right. Values end at x 118 and their moved copies start
// at 176, which leaves room for the arrow centred at 142.
constexpr double kAfterShift = 158;
constexpr QPointF kArrow{142, 32};
constexpr QRectF kGain{322, 8, 66, 44};
constexpr QPointF kGainSign{306, 30};

struct Figure {
    std::string_view name;
    // A pointer to a member, so that one table entry can read the same field from both the before
    // and the after figures of a quote.
    double EngineFigures::*value;
    const char* imperial;
    const char* metric;
    const char* sign;  ///< the icon before its gain
};
// The order here is the order of the rows from top to bottom.
constexpr std::array<Figure, 3> kFigures{{
    {"hp", &EngineFigures::power, "power (hp)", "power (kW)", "plus"},
    {"torque", &EngineFigures::torque, "torque (lb-ft)", "torque (nM)", "plus"},
    {"weight", &EngineFigures::weight, "weight (lb)", "weight (kg)", "minus"},
}};

}  // namespace

/// Its frame is the category, which it shows by icon, name and a line of advice.
class EngineDisplay::Indicator : public stage::Node {
public:
    Indicator() : Node("current_enginepart") {
        addPicture(ui::glowPicture({52, 52}, ui::faded(ui::kSodium, 0.35))).moveTo(kIcon);
        // Member initialisers run before this body, so the icon is already there when the glow is
        // added and has to be raised above it.
        icon_.raise();
        setFrameCount(static_cast<int>(kUpgradeLooks.values.size()));
        // Fills in the icon and texts for the starting frame, before any gotoFrame(). The call
        // names its class because a virtual call in a constructor would not reach a further
        // override anyway.
        Indicator::showFrame(frame());
    }

protected:
    void showFrame(int frame) override {
        // Frames count from 1 and categories from 0; refresh_engineDisplay() adds the one that is
        // taken off here.
        const UpgradeLook& look = kUpgradeLooks[static_cast<EngineCategory>(frame - 1)];
        icon_.setIcon(look.icon);
        title_.setText(career::toText(look.caption));
        blurb_.setText(career::toText(look.blurb));
    }

private:
    // These initialisers add the nodes as children when the indicator is constructed, so
    // showFrame() can rely on all three.
    ui::Icon& icon_ = add<ui::Icon>("", ui::IconSpec{.centre = kIcon, .size = 68, .colour = ui::kSodium});
    Text& title_ = add<Text>("", kTitle, ui::headingStyle(40));
    Text& blurb_ = add<Text>("", kBlurb, ui::bodyStyle(16, ui::kMist).wrapped().aligned(Qt::AlignTop));
};

EngineDisplay::EngineDisplay(bool imperial)
    : OptionPanel("shop_engine_display", {.box = kPanel}),
      indicator_(body().add<Indicator>()),
      stageCaption_(body().add<Text>("", kStageCaption, ui::captionStyle().centred())),
      stage_(body()
                 .addPicture(ui::wellPicture(kStage))
                 .add<Text>("parts_stage", kStage, ui::headingStyle(38, ui::kSodium).centred())),
      cost_(body().add<ui::PriceLabel>("upgrade_cost", ui::PriceLabelSpec{.box = kCost})),
      purchase_(body().add<ui::Button>("engineparts_purchase",
                                       ui::ButtonSpec{kPurchase, "Buy", "wrench", ui::Tone::Primary})) {
    for (const auto& [caption, x] :
         {std::pair{"Before", kValue.x()}, {"After", kValue.x() + kAfterShift}, {"Gain", kGainSign.x()}}) {
        // The x values are measured within a row, and kUnit already holds an x of 18, which is
        // taken off again. "After" has x 176, so its caption starts at 24 + 176 = 200 in the
        // panel, straight above its column, and at y 130 + 5 - 27 = 108.
        body().add<Text>("", kUnit.translated(kFirstRow.topLeft() + QPointF(x - kUnit.x(), -27)),
                         ui::captionStyle(12, ui::kIon), caption);
    }
    stage::TextStyle gainStyle = ui::headingStyle(36);
    gainStyle.shadow = Qt::transparent;  // it would take the gain's colour too
    for (std::size_t index = 0; index < kFigures.size(); ++index) {
        const Figure& figure = kFigures[index];
        const std::string name(figure.name);
        // The well starts at the row's own origin, so the constants for a row's contents apply
        // unchanged to each row, wherever it is moved.
        Node& row = body().addPicture(ui::wellPicture({{}, kFirstRow.size()}));
        row.moveTo(kFirstRow.topLeft() + QPointF(0, kRowPitch * static_cast<double>(index)));
        const auto addColumn = [&](const std::string& column, double shift, const QColor& ink) {
            row.add<Text>(column + "Text", kUnit.translated(shift, 0), ui::boldStyle(13, ui::kMist),
                          imperial ? figure.imperial : figure.metric);
            return &row.add<Text>(column, kValue.translated(shift, 0), ui::headingStyle(32, ink));
        };
        // The row's three texts are kept by pointer, as refresh_engineDisplay() rewrites them for
        // each quote.
        rows_[index] = {addColumn(name + "_before", 0, ui::kMist), addColumn(name + "_after", kAfterShift, ui::kWhite),
                        &row.add<Text>(name + "_gain", kGain, gainStyle)};
        // The sign is a child of the gain text and is given no colour of its own. The arrow is a
        // child of the row, so it stays kSlate whatever colour the gain takes.
        rows_[index].gain->add<ui::Icon>("", ui::IconSpec{figure.sign, kGainSign, 20});
        row.add<ui::Icon>("", ui::IconSpec{"right", kArrow, 24, ui::kSlate});
    }
}

void EngineDisplay::refresh_engineDisplay(const career::Profile& profile, const career::UserCar& car,
                                          EngineCategory category) {
    const career::StageQuote quote = career::quoteStage(profile, car, category);
    indicator_.gotoFrame(static_cast<int>(category) + 1);
    // Nitrous has no stages: it is either fitted or not, so the caption and the value both change
    // their meaning. Both branches set both texts, since the panel may have shown the other kind
    // before.
    if (category == EngineCategory::Nitrous) {
        stageCaption_.setText("Fitted");
        stage_.setText(car.nitrous ? "Y" : "N");
    } else {
        stageCaption_.setText("Stage");
        // Stages are stored from 0 and shown from 1, so a stored 2 reads 3.
        stage_.setText(career::numberText(car.stages[category] + 1));
    }
    for (std::size_t index = 0; index < kFigures.size(); ++index) {
        const double before = quote.before.*kFigures[index].value;
        const double after = quote.after.*kFigures[index].value;
        const Row& row = rows_[index];
        row.before->setText(career::numberText(before));
        row.after->setText(career::numberText(after));
        // The gain is written without its sign, which the row's fixed icon supplies: a weight that
        // goes from 3000 to 2950 shows a minus and 50.
        row.gain->setText(career::numberText(std::abs(after - before)));
        // A figure that the upgrade leaves alone is greyed out with a gain of 0; any change, up or
        // down, takes kCash.
        row.gain->setColour(stage::ColourTransform::flat(after == before ? ui::kSlate : ui::kCash));
    }
    cost_.setText(career::numberText(quote.cost));
}

}  // namespace shop
