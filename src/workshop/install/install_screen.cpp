#include "workshop/install/install_screen.h"

#include "base/cycle.h"
#include "career/numbers.h"
#include "cars/generator/decals.h"
#include "shell/bay/category_row.h"
#include "shell/picked_car.h"
#include "stage/svg.h"
#include "ui/tag.h"
#include "workshop/install/decal_panel.h"
#include "workshop/install/plate_panel.h"
#include "workshop/install/stance_panel.h"

namespace workshop {
namespace {

using cars::PartCategory;
using shell::Sound;

constexpr int kDecalsFrame = 27;
constexpr int kPlateFrame = 28;

struct ChosenView {
    cars::View tweakviewselected = cars::View::Front;
};

/// Tires come with their rims, and so have no tile.
std::vector<shell::Category> categories() {
    std::vector<shell::Category> all;
    for (const career::PartKind& kind : career::kPartKinds) {
        if (kind.category != PartCategory::Tires) all.push_back(shell::categoryOf(kind));
    }
    all.push_back({"plate", "PLATE", kPlateFrame});
    return all;
}

}  // namespace

InstallScreen::InstallScreen(shell::GameRoot& root)
    : CareerScreen(root), slot_(root.visit<shell::PickedCar>().user_tempCar), owned_(career_.car(slot_)) {
    addPicture(stage::svg("workshop/workshop"));
    addHeading("Workshop");
    if (!owned_) return;

    cars::View& view = root.visit<ChosenView>().tweakviewselected;
    bay_ = &add<shell::CarBay>(
        root, shell::CarBaySpec{"tweak_car", "tweak_display", "tweak", cars::CarDisplayTarget::Tweak, view});
    bay_->load(slot_);
    drawnWheels_ = owned_->partsColours.wheels;
    auto& row = add<shell::CategoryRow>("current_part_tweak", root, "tweak_parts_", categories());
    row.picked.listen([this, &row](int /*tile*/) { changeCategory(row.frame()); });
    addPartControls();
    addPanels();
    bay_->viewPicked.listen([this, &view](cars::View picked) {
        view = picked;
        decals_->showDecalsOn(picked);
    });
    changeCategory(1);
}

void InstallScreen::addPartControls() {
    ui::Panel& panel = bay_->panel();
    arrows_ = &panel.add<ui::Stepper>(
        "", ui::StepperSpec{{296, 12, 378, 48}, {}, "tweak_prevpart", "tweak_nextpart", "left", "right"});
    arrows_->less().onPress([this] { stepPart(-1); });
    arrows_->more().onPress([this] { stepPart(1); });
    hint_ = &panel.add<stage::Text>("", QRectF(296, 68, 378, 54), ui::bodyStyle(18, ui::kMist).centred().wrapped());

    const ui::Entry fit{"tweak_install", "Install", "wrench", ui::Tone::Primary};
    install_ = &panel.add<ui::Button>(fit.name, fit.button(shell::kBayAction)).onPress([this] { install(); });
    installed_ = &panel.add<ui::Tag>(
        "tweak_installed", ui::TagSpec{shell::kBayAction.adjusted(8, 6, -8, -6), "Installed", "check", ui::kCash});
    stanceToggle_ = &panel.add<ui::Button>(
        "tweak_options", ui::ButtonSpec{.box = {724, 10, 196, 44}, .text = "Stance", .icon = "camber"});
}

void InstallScreen::addPanels() {
    stance_ = &add<StancePanel>(root_, session_, bay_->car());
    stanceToggle_->onPress([this] {
        root_.play(Sound::Select);
        stance_->toggle();
    });

    decals_ = &bay_->panel().add<DecalPanel>(session_, *owned_);
    decals_->showDecalsOn(bay_->view());
    decals_->removed.listen([this] {
        rebuildCar();
        refreshIfDriven();
    });
    plate_ = &bay_->panel().add<PlatePanel>(session_, owned_->userCar, root_.random());
    plate_->changed.listen([this] { rebuildCar(); });
}

std::optional<PartCategory> InstallScreen::kind() const {
    return categoryFrame_ < kDecalsFrame ? std::optional(static_cast<PartCategory>(categoryFrame_ - 1)) : std::nullopt;
}

std::size_t InstallScreen::ownedCount(PartCategory kind) const {
    const career::PurchasedParts& parts = owned_->purchasedParts;
    return kind == PartCategory::Rims ? parts.rimSets.size() : parts.variants[kind].size();
}

void InstallScreen::changeCategory(int frame) {
    categoryFrame_ = frame;
    atPart_ = 0;
    const auto browsed = kind();
    const bool springs = browsed == PartCategory::Springs;
    for (Node* piece : std::initializer_list<Node*>{stance_, decals_, plate_}) piece->hide();
    stanceToggle_->setVisible(springs);
    arrows_->setVisible(browsed.has_value());
    hint_->setVisible(browsed.has_value());
    tweak_checkInstalledHandler();

    if (springs) stance_->slideIn();
    if (frame == kPlateFrame) plate_->open();
    if (frame == kDecalsFrame) {
        decals_->show();
        decals_->updateDecalPreview();
    }
    if (!browsed) return;

    const std::size_t count = ownedCount(*browsed);
    for (Node* arrow : {&arrows_->less(), &arrows_->more()})
        arrow->setVisible(count > 1 || browsed == PartCategory::Rims);
    arrows_->label().setText(count > 1 ? QString("%1 owned").arg(count) : "Stock only");
    hint_->setText(count > 1 ? "Step through your parts, then install one." : "Buy more in the parts shop.");
}

void InstallScreen::stepPart(int by) {
    root_.play(Sound::Select);
    const auto browsed = kind();
    const std::size_t count = browsed ? ownedCount(*browsed) : 0;
    if (count == 0) return;
    atPart_ = base::cycled(atPart_, by, count);
    arrows_->label().setText(QString("%1 / %2").arg(atPart_ + 1).arg(count));

    const cars::Car& car = bay_->car();
    if (browsed == PartCategory::Rims) {
        car.fit(drawnWheels_.emplace(owned_->purchasedParts.rimSets.at(atPart_)));
    } else {
        car.showVariant(*browsed, owned_->purchasedParts.variants[*browsed].at(atPart_));
    }
    if (browsed == PartCategory::RearBumper) car.showVariant(PartCategory::Exhaust, career::kStockVariant);
    cars::createCarMasks(car);
    tweak_checkInstalledHandler();
}

void InstallScreen::tweak_checkInstalledHandler() {
    const auto browsed = kind();
    // Wheels and springs carry more than a variant, so they can always be installed again.
    const bool compared = browsed && browsed != PartCategory::Rims && browsed != PartCategory::Springs;
    const bool installed = compared && bay_->car().variant(*browsed) == owned_->partsColours.variant(*browsed);
    installed_->setVisible(installed);
    install_->setVisible(browsed && !installed);
}

void InstallScreen::install() {
    root_.play(Sound::Select);
    const auto browsed = kind();
    if (!browsed) return;
    career::PartsColours& design = owned_->partsColours;
    if (browsed == PartCategory::Rims) {
        design.wheels = drawnWheels_;
    } else {
        design.setVariant(*browsed, bay_->car().variant(*browsed));
    }
    if (browsed == PartCategory::Springs) bay_->car().storeStance(design);

    alert("You have just installed " + career::toText(career::partKind(*browsed).installPhrase));
    session_.saveUser();
    refreshIfDriven();
    tweak_checkInstalledHandler();
}

void InstallScreen::rebuildCar() {
    root_.play(Sound::Select);
    bay_->load(slot_);
    drawnWheels_ = owned_->partsColours.wheels;
    decals_->showDecalsOn(bay_->view());
}

void InstallScreen::refreshIfDriven() {
    if (career_.user_inCar == slot_) mode_.refresh_statusCar();
}

}  // namespace workshop
