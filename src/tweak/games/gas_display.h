#pragma once

#include "stage/text.h"
#include "tweak/games/gas_rules.h"

namespace tweak {

/// The writing on the pump's liquid-crystal windows.
class GasDisplay : public stage::Node {
public:
    GasDisplay();

    /// As before an octane is chosen.
    void blank();
    void showFill(const Fill& fill);
    void showInfo(const QString& text) { txt_result_.setText(text); }
    void showBest(const QString& text) { txt_best_.setText(text); }

private:
    stage::Text& addDigits(const std::string& name, const QRectF& box, const QString& unlit);

    stage::Text& target_;
    stage::Text& txt_result_;
    stage::Text& txt_dollar_;
    stage::Text& txt_best_;
    stage::Text& txt_time_;
};

}  // namespace tweak
