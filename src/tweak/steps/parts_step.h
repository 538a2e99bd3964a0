#pragma once

#include "tweak/steps/adjuster_panels.h"
#include "tweak/steps/step.h"

namespace tweak {

/// Step 2: paging through the kinds of part, and through the variants of each.
class PartsStep final : public Step {
public:
    explicit PartsStep(Visit& visit);

    void enter() override;
    void leave() override;

private:
    class Pager;

    void stepCategory(int by);
    void stepVariant(int by);
    void checkArrows();
    void importPattern();

    Pager& currentparts_;
    stage::Node& previous_;
    stage::Node& next_;
    stage::Text& counter_;
    stage::Node& importButton_;
    AdjusterPanels& adjusters_;
    base::Connection picking_;
};

}  // namespace tweak
