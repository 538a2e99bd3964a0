/*
 * Lays out the pump's text fields and fills them from a Fill or from strings that the game
 * supplies. It keeps no game state of its own, so the game has to call showFill() whenever the
 * fill changes.
 */
#include "tweak/games/gas_display.h"

#include "ui/theme.h"

namespace tweak {
namespace {

constexpr QColor kCrystal{51, 51, 51};

stage::TextStyle lineStyle() {
    return ui::boldStyle(30, kCrystal).centred();
}

}  // namespace

// addDigits() is called while the references are still being bound, so it may use the finished
// Node base but none of the text members.
GasDisplay::GasDisplay()
    : target_(add<stage::Text>("target", QRectF(214, 262, 244, 42), lineStyle())),
      txt_result_(add<stage::Text>("txt_result", QRectF(178, 308, 280, 42), lineStyle())),
      txt_dollar_(addDigits("txt_dollar", {96, 186, 180, 56}, "888.88")),
      txt_best_(add<stage::Text>("txt_best", QRectF(142, 369, 182, 42), lineStyle())),
      txt_time_(addDigits("txt_time", {306, 186, 152, 56}, "88.88")) {
    add<stage::Text>("targetDisplay", QRectF(74, 262, 140, 42), ui::bodyStyle(30, kCrystal), "TARGET:");
    add<stage::Text>("gasdirections", QRectF(74, 308, 100, 42), ui::bodyStyle(30, kCrystal), "INFO:");
    blank();
}

stage::Text& GasDisplay::addDigits(const std::string& name, const QRectF& box, const QString& unlit) {
    const auto style = ui::digitStyle(43, kCrystal);
    // The faint full set of segments shares its box and digit style with the live text, so that
    // the two line up.
    add<stage::Text>("", box, style.coloured(ui::faded(kCrystal, 0.09)), unlit);
    return add<stage::Text>(name, box, style);
}

// The best is left alone here, because it outlasts a single fill.
void GasDisplay::blank() {
    target_.setText("$--.--");
    txt_result_.setText("SELECT OCTANE");
    txt_dollar_.setText("--.--");
    txt_time_.setText("-.--");
}

void GasDisplay::showFill(const Fill& fill) {
    target_.setText(fill.targetText());
    txt_dollar_.setText(fill.amountText());
    txt_time_.setText(fill.timeText());
}

}  // namespace tweak
