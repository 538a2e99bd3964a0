/*
 * Edits a working copy of the selected person's looks and writes it back on save. A tab or gender
 * press loads the copy afresh, tiles and swatches change it, and showEdits redraws the portrait
 * and the panel from it. The typed name stays in its field until the save reads it. The switch for
 * the passenger in the car is the exception: it changes the career's record at once.
 */
#include "driver/editor/editor_screen.h"

#include "cars/figures/wardrobe.h"
#include "driver/layout.h"

namespace driver {
namespace {

using career::Gender;

// The lower row rises above where alerts rest: the switch's own alert asks the player to come back to it.
constexpr double kRise = 50;
// Shortened from below rather than moved: the height drops from 470 to 420, so the portrait ends
// at 492, just where the raised name plate begins.
constexpr QRectF kPortrait = kPortraitBox.adjusted(0, 0, 0, -kRise);
constexpr QRectF kNamePlate = kNamePlateBox.translated(0, -kRise);
constexpr QRectF kNameCaptionBox = QRectF(42, 559, 56, 48).translated(0, -kRise);
constexpr QRectF kNameBox = QRectF(100, 559, 304, 48).translated(0, -kRise);
constexpr QRectF kMaleBox{44, 92, 52, 48};
constexpr QRectF kFemaleBox{44, 152, 52, 48};
constexpr QRectF kDriverTabBox{476, 66, 220, 48};
constexpr QRectF kPassengerTabBox{708, 66, 220, 48};
constexpr QRectF kInCarCaptionBox = QRectF(452, 558, 220, 20).translated(0, -kRise);
constexpr QRectF kInCarBox = QRectF(454, 582, 104, 38).translated(0, -kRise);
constexpr QRectF kSaveBox = kMainActionBox.translated(0, -kRise);

}  // namespace

EditorScreen::EditorScreen(shell::GameRoot& root)
    : CareerScreen(root, shell::Scenery::Dimmed), record_(career_.characterArray) {
    mode_.putMenuAway();
    addPortrait();
    addLooksPanel();
    addTabs();
    addActions();
    // Comes last, because it writes to the name field, the tabs, the gender buttons, the portrait
    // and the panel, which the calls above create.
    editorUpdateCharacter(Person::Driver);
}

void EditorScreen::addPortrait() {
    shell::addNamePlate(*this, kNamePlate);
    portrait_ = &add<shell::Portrait>("editor_character", shell::PortraitSpec{.box = kPortrait});
    add<stage::Text>("", kNameCaptionBox, ui::captionStyle(), "Name");
    name_ = &addNameField(*this, "editor_name", kNameBox);

    genders_[Gender::Male] = &add<MarkedButton>("editor_male", ui::ButtonSpec{.box = kMaleBox, .icon = "male"});
    genders_[Gender::Female] = &add<MarkedButton>("editor_female", ui::ButtonSpec{.box = kFemaleBox, .icon = "female"});
    for (const Gender gender : {Gender::Male, Gender::Female}) {
        // The person is read at the press, not now, so the same two buttons serve whichever tab is
        // selected.
        onTap(*genders_[gender], [this, gender] { editorUpdateCharacter(editorCharacterSelection_, gender); });
    }
}

void EditorScreen::addTabs() {
    tabs_[Person::Driver] = &add<MarkedButton>("editor_driver", ui::ButtonSpec{kDriverTabBox, "Driver", "steering"});
    tabs_[Person::Passenger] =
        &add<MarkedButton>("editor_passenger", ui::ButtonSpec{kPassengerTabBox, "Passenger", "fseat"});
    for (const Person person : {Person::Driver, Person::Passenger}) {
        onTap(*tabs_[person], [this, person] { editorUpdateCharacter(person); });
    }
}

void EditorScreen::addLooksPanel() {
    panel_ = &add<LooksPanel>();
    panel_->categoryPressed.listen([this](const Category& category) {
        root_.play(shell::Sound::Select);
        // The address stays valid because the categories live in a constant table, not in the
        // panel.
        editorCurrentSelection_ = &category;
        // A press both selects the tile and moves its feature on, so even the first tap changes
        // the style. Skin has no feature and is merely selected.
        if (category.feature) cars::advanceVariant(editorObj_, *category.feature);
        showEdits();
    });
    panel_->swatchPressed.listen([this](std::size_t swatch) {
        root_.play(shell::Sound::Select);
        // A category without a palette, such as the mouth, leaves the looks as they are.
        if (const auto palette = editorCurrentSelection_->palette) editorObj_.choose(*palette, swatch);
        showEdits();
    });
}

void EditorScreen::addActions() {
    add<stage::Text>("", kInCarCaptionBox, ui::captionStyle(12, ui::kWhite), "Passenger in car");
    inCar_ = &add<ui::Switch>("editor_passengerincar", ui::SwitchSpec{.box = kInCarBox});
    inCar_->setOn(record_.passengerInCar);
    onTap(*inCar_, [this] { editor_passengerincarTouch(); });
    onTap(add<ui::Button>("editor_save", ui::ButtonSpec{kSaveBox, "Save", "check", ui::Tone::Primary}),
          [this] { editor_saveTouch(); });
}

void EditorScreen::onTap(stage::Node& control, std::function<void()> action) {
    control.onPress([this, action = std::move(action)] {
        root_.play(shell::Sound::Select);
        action();
    });
}

career::Looks& EditorScreen::stored() {
    if (editorCharacterSelection_ == Person::Driver) return record_.driver;
    // The default passenger goes straight into the career's record, not into the copy. Opening the
    // passenger tab is therefore enough for the switch below to find one, even before a save.
    if (!record_.passenger) record_.passenger = career::defaultPassenger();
    return *record_.passenger;
}

void EditorScreen::editorUpdateCharacter(Person person, std::optional<Gender> gender) {
    // The selection must be set before stored() is called, as that picks the person by it.
    editorCharacterSelection_ = person;
    editorCurrentSelection_ = &kCategories.front();
    editorObj_ = stored();
    // Applied to the copy after loading, so the stored person keeps the old gender until the save.
    if (gender) editorObj_.gender = *gender;

    name_->setText(editorObj_.name);
    // Each button is compared with the wanted one, so marking one also unmarks the other.
    for (MarkedButton* tab : tabs_) tab->mark(tab == tabs_[person]);
    for (MarkedButton* button : genders_) button->mark(button == genders_[editorObj_.gender]);
    showEdits();
}

// Leaves the name field alone, so a name being typed survives presses on tiles and swatches.
// Setting the field from the copy here would wipe it.
void EditorScreen::showEdits() {
    portrait_->dress(editorObj_);
    panel_->showLooks(editorObj_, *editorCurrentSelection_);
}

void EditorScreen::editor_passengerincarTouch() {
    // Without a passenger the record stays unchanged and the car is not redrawn.
    if (!record_.passenger) return alert("You must create a passenger first before placing them in your vehicle.");
    record_.passengerInCar = !record_.passengerInCar;
    // The switch follows the record, which is what decides the state.
    inCar_->setOn(record_.passengerInCar);
    redrawCar();
}

void EditorScreen::editor_saveTouch() {
    // The field is read before the copy is stored, or the old name would be kept. The copy in turn
    // must reach the record before the session is saved.
    editorObj_.name = name_->text();
    stored() = editorObj_;
    session_.saveUser();
    redrawCar();
    mode_.refreshDriverName();
}

void EditorScreen::redrawCar() {
    // The car in the status display is refreshed only if the player owns a car and is driving one.
    if (career_.user_carCount > 0 && career_.drivenCar()) mode_.refresh_statusCar();
}

}  // namespace driver
