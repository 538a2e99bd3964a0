/*
 * Shows one of a dealer's models at a time and leads the player through buying it. A step moves
 * the position and has dumpDealerCar rebuild the car and the facts, while a new view or colour
 * acts on the car already there. The chosen view is shared by all showrooms, and so are the
 * previewed colours, except at the premium dealer. A purchase asks for a colour, a name and a
 * place in turn before the career's rules take the payment.
 */
#include "dealership/showroom/showroom_screen.h"

#include "career/numbers.h"
#include "cars/floor_reflection.h"
#include "cars/standing.h"
#include "dealership/showroom/dealer_panel.h"
#include "dealership/showroom/regions.h"
#include "shell/purchases/purchases_screen.h"
#include "stage/svg.h"

namespace dealership {
namespace {

using shell::Sound;

constexpr double kFloorY = 436;
constexpr double kEndViewScale = 0.8;
constexpr double kPanelY = 476;

/// The wheels and the ride height of a model as it leaves the factory.
career::PartsColours stockDesign(int modelId) {
    // The car is built on a node of its own, away from the stage, just to read its rims and
    // stance. The node goes when the function returns, so the design is filled in before that.
    stage::Node workbench;
    const cars::Car car = cars::fillHolder(workbench, modelId);
    career::PartsColours design;
    design.wheels = car.rimSet();
    car.storeStance(design);
    return design;
}

}  // namespace

/// What all showrooms share for as long as the career is played.
struct ShowroomScreen::Memory {
    cars::View dealerviewselected = cars::View::Front;
    Previews previews;
};

// The preview reference is bound once, either to this screen's own map or to the shared one, so
// the other methods need not know which dealer this is.
ShowroomScreen::ShowroomScreen(shell::GameRoot& root, career::Dealer dealer)
    : CareerScreen(root),
      models_(career::showroom(dealer).rows),
      memory_(root.visit<Memory>()),
      previews_(dealer == career::Dealer::Premium ? ownPreviews_ : memory_.previews),
      dialogs_(root, career_) {
    addPicture(stage::svg("showrooms/" + career::toText(career::showroom(dealer).key)));
    holder_ = &add("dealership_car").setBounds(cars::kViewBox);
    cars::addFloorReflection(*holder_);
    addTitle(dealer);
    add<ui::Button>("dealer_icon", ui::ButtonSpec{.box = {780, 58, 164, 48}, .text = "Dealers", .icon = "dealership"})
        .onPress([this] { mode_.openSection(shell::Section::Dealership); });

    panel_ = &add<DealerPanel>(career_, memory_.dealerviewselected);
    panel_->viewPicked.listen([this](cars::View view) { showView(view); });
    panel_->stepped.listen([this](int by) { step(by); });
    panel_->colours().colourPicked.listen([this](career::Rgb colour) { paintDealerCar(colour); });
    panel_->purchasePressed.listen([this] { dealer_purchaseHandler(); });

    root.play(Sound::Select);
    // The car and the facts are filled in before the slide starts, so nothing arrives empty.
    dumpDealerCar();
    slideIn();
}

void ShowroomScreen::addTitle(career::Dealer dealer) {
    const auto* region = std::ranges::find(kRegions, dealer, &Region::dealer);
    // A dealer that has no entry among the regions is headed as the premium one.
    if (region == kRegions.end()) {
        addHeading("Premium cars", shell::kPremiumCarsMark);
    } else {
        addHeading(QString(region->title) + " dealer", {kDealerIndicator, region->mark});
    }
}

// The car comes from the left and the panel from the right. The panel's origin is its middle, so
// it aims at half the stage's width, while the holder is centred by halving the width it leaves
// free.
void ShowroomScreen::slideIn() {
    const double panelWidth = panel_->width();
    panel_->moveTo(stage::kWidth + panelWidth, kPanelY).tween({.x = stage::kWidth / 2, .ease = QEasingCurve::OutBack});
    holder_->setX(-panelWidth).tween({.x = (stage::kWidth - holder_->width()) / 2, .ease = QEasingCurve::OutBack});
}

void ShowroomScreen::dumpDealerCar() {
    car_ = cars::fillHolder(*holder_, model().modelId);
    // Every view is placed now, because showView later switches between them without placing
    // anything.
    for (const cars::View view : career::kViews) {
        cars::stand(car_[view], view, {cars::kCentreX, kFloorY}, view == cars::View::Side ? 1 : kEndViewScale);
    }
    car_.show(memory_.dealerviewselected);

    // A model without a remembered colour keeps the paint it was built with. The empty value still
    // goes to the colour choice, which would otherwise not hear that the model has changed.
    const auto preview = previews_.find(model().modelId);
    const auto colour = preview == previews_.end() ? std::nullopt : std::optional(preview->second);
    if (colour) car_.paint(cars::PaintCategory::FullSpray, *colour);
    panel_->colours().mark(colour);
    panel_->displayDealerData(models_, position_);
}

void ShowroomScreen::step(int by) {
    root_.play(Sound::Select);
    // The sum is signed because a step of -1 from position 0 must give -1, which is clamped to 0;
    // unsigned, it would wrap to a huge number. There must be at least one model, or the upper
    // bound would fall below the lower.
    position_ = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(std::ptrdiff_t(position_) + by, 0, std::ssize(models_) - 1));
    dumpDealerCar();
}

void ShowroomScreen::showView(cars::View view) {
    root_.play(Sound::Select);
    memory_.dealerviewselected = view;
    car_.show(view);
}

void ShowroomScreen::paintDealerCar(career::Rgb colour) {
    root_.play(Sound::Select);
    // Kept by model id, so the colour returns when the player steps away and back. A later pick
    // replaces it.
    previews_[model().modelId] = colour;
    car_.paint(cars::PaintCategory::FullSpray, colour);
}

void ShowroomScreen::dealer_purchaseHandler() {
    root_.play(Sound::Select);
    // Asked before the first dialog, so a refusal ends the purchase here with no questions put.
    if (!career::mayBuyCar(session_, model().price)) return;
    // The model is copied at the press, so the order stays with it whatever the position is when
    // the answer comes.
    dialogs_.askColour([this, wanted = model()](career::Rgb colour) {
        askNameAndPlace({.model = wanted, .colour = colour, .design = stockDesign(wanted.modelId)});
    });
}

void ShowroomScreen::askNameAndPlace(const career::CarOrder& order) {
    dialogs_.askName(career::toText(order.model.label), [this, order](const QString& name) {
        // The captured order is const inside the handler, so the name goes into a copy. Each step
        // captures by value because the function that opened the dialog may have returned by the
        // time it is answered.
        career::CarOrder named = order;
        named.name = name;
        dialogs_.askPlace([this, named](int place) {
            if (career::dealerPayment(session_, named, place)) mode_.refresh_statusCar();
        });
    });
}

}  // namespace dealership
