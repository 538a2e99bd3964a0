#pragma once

#include "racing/results/settlement.h"
#include "stage/node.h"

namespace racing {

struct ResultFigures {
    Outcome outcome;
    QString reward;
    QString time;
    QString speed;
};

/// The finish line and the panel of figures beside it. Its frame is the outcome.
class ResultsDisplay : public stage::Node {
public:
    ResultsDisplay(std::string name, const ResultFigures& figures);

    /// The holder for a front view.
    stage::Node& car() const { return *car_; }
    /// On the stage; its height depends on the outcome.
    const QRectF& panelBox() const { return panelBox_; }

private:
    void addPanel(const ResultFigures& figures);

    stage::Node* car_;
    QRectF panelBox_;
};

}  // namespace racing
