#pragma once

#include "tweak/pages/page.h"
#include "tweak/steps/play_step.h"

namespace tweak {

class Controls;

/// The sandbox: one screen that holds the four steps, the pages that the last of them opens, and the controls.
class TweakScreen final : public shell::Screen {
public:
    explicit TweakScreen(shell::GameRoot& root);
    /// The pieces go before the visit that they share.
    ~TweakScreen() override { clear(); }

private:
    void addSteps();
    void showStep(int index);
    void addPages();
    void openPage(Page& page);
    void closePage(Page& page);

    stage::Node& stepsLayer_;
    stage::Node& pagesLayer_;
    Visit visit_;
    Controls& controls_;
    std::vector<Step*> steps_;
    std::map<PageId, Page*> pages_;
};

}  // namespace tweak
