#pragma once

#include "driver/editor/looks_panel.h"
#include "shell/career_screen.h"
#include "shell/portrait.h"
#include "ui/switch.h"
#include "ui/text_field.h"

namespace driver {

/// Changes the looks of the driver and the passenger, one at a time, on a copy that only the save button keeps.
class EditorScreen : public shell::CareerScreen {
public:
    explicit EditorScreen(shell::GameRoot& root);

private:
    enum class Person { Driver, Passenger };

    void addPortrait();
    void addTabs();
    void addLooksPanel();
    void addActions();
    /// Every control sounds before it acts.
    void onTap(stage::Node& control, std::function<void()> action);

    /// The selected person in the career. A passenger comes into being when first asked for.
    career::Looks& stored();
    /// Drops unsaved edits and starts afresh from the stored person, with another gender if one is given.
    void editorUpdateCharacter(Person person, std::optional<career::Gender> gender = {});
    void showEdits();
    void editor_passengerincarTouch();
    void editor_saveTouch();
    void redrawCar();

    career::CharacterRecord& record_;
    career::Looks editorObj_;
    Person editorCharacterSelection_ = Person::Driver;
    const Category* editorCurrentSelection_ = &kCategories.front();

    shell::Portrait* portrait_ = nullptr;
    ui::TextField* name_ = nullptr;
    career::EnumArray<Person, MarkedButton*, 2> tabs_;
    career::EnumArray<career::Gender, MarkedButton*, 2> genders_;
    LooksPanel* panel_ = nullptr;
    ui::Switch* inCar_ = nullptr;
};

}  // namespace driver
