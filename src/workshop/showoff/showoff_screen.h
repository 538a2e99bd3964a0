/*
 * Declares the show-off screen, whose nodes are made in the constructor and updated as the player
 * changes view or scene.
 */
#pragma once

#include "shell/career_screen.h"
#include "ui/panel.h"

namespace workshop {

class Publisher;

/// The picked car in front of a scene, to be admired, photographed and shared.
class ShowoffScreen final : public shell::CareerScreen {
public:
    explicit ShowoffScreen(shell::GameRoot& root);

private:
    void addSceneControls(ui::Panel& panel);
    void addPictureControls(ui::Panel& panel);
    void addSharePanel();
    void addContestButton();
    void wireBeams();
    void stepBackground(int by);
    void checkShowoff();
    void retrieveShowoffCarView();

    Publisher& publisher_;
    // Refers to the value kept by the root, so a change outlasts the screen.
    cars::View& showoffviewselected_;
    std::vector<int> backgrounds_;
    // An index into backgrounds_, not a scene number: with {1, 4}, index 1 means scene 4.
    int atBackground_ = 0;
    stage::Node& scenery_;
    // Has to stay declared before reflection_, which is made from it during initialisation.
    stage::Node& holder_;
    stage::Node& reflection_;
    stage::Node& display_;
    stage::Node* previous_ = nullptr;
    stage::Node* next_ = nullptr;
    stage::Node* beamHint_ = nullptr;
    stage::Text* sceneName_ = nullptr;
    stage::Text* sceneCount_ = nullptr;
    cars::Car car_;
    bool contestEntered_ = false;
};

}  // namespace workshop
