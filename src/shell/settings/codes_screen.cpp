/*
 * Runs a console in which a word and a number are typed at the top and the answers gather on a
 * monitor below. The OK button hands both texts to the career rules, prints their answer and then
 * carries out any request that came with it. Answers about prize codes come later, through a
 * signal, and are printed by the same append().
 */
#include "shell/settings/codes_screen.h"

#include "career/rules/console.h"
#include "shell/settings/prize_codes.h"
#include "stage/svg.h"
#include "ui/button.h"
#include "ui/panel.h"

namespace shell {
namespace {

// The fields lie at the top, clear of an on-screen keyboard.
constexpr QRectF kFields{20, 108, 920, 104};
constexpr QPointF kMonitor{20, 226};
// In the monitor's coordinates.
constexpr QRectF kTube{34, 62, 608, 292};
// Lies inside the tube by 10 at the sides and 12 above and below, so the text keeps clear of the
// rim.
constexpr QRectF kLines{44, 74, 588, 268};
constexpr QRectF kNote{712, 74, 184, 232};
constexpr double kNoteTilt = 2;

stage::TextStyle phosphor(double size) {
    auto style = ui::bodyStyle(size, ui::kCash).wrapped().aligned(Qt::AlignTop);
    // The text has to keep its size and outgrow its box, since append() scrolls by its measured
    // height.
    style.shrink = false;
    return style;
}

}  // namespace

CodesScreen::CodesScreen(GameRoot& root) : CareerScreen(root, Scenery::Dimmed) {
    addHeading("Codes");
    addKeyboardPanel();
    addMonitor();
    // Kept by the screen, so that an answer arriving after the player has left does not reach a
    // destroyed console.
    keep(root.visit<PrizeCodes>().answered.connect([this](const QString& answer) { append(answer); }));
}

void CodesScreen::addKeyboardPanel() {
    auto& panel = add<ui::Panel>("", ui::PanelSpec{.box = kFields, .accent = ui::kCash});
    panel.add<stage::Text>("", QRectF(34, 12, 200, 20), ui::captionStyle(), "Code");
    entry_ = &panel.add<ui::TextField>("code_entry",
                                       ui::TextFieldSpec{.box = {26, 36, 490, 52},
                                                         .hint = "TYPE A CODE",
                                                         .keyboard = Qt::ImhPreferUppercase | Qt::ImhNoPredictiveText});
    panel.add<stage::Text>("", QRectF(542, 12, 140, 20), ui::captionStyle(), "Number");
    number_ = &panel.add<ui::TextField>(
        "code_entrynum", ui::TextFieldSpec{.box = {534, 36, 160, 52}, .hint = "#", .keyboard = Qt::ImhPreferNumbers});
    const ui::ButtonSpec ok{.box = {716, 33, 178, 56}, .text = "OK", .icon = "check", .tone = ui::Tone::Primary};
    panel.add<ui::Button>("code_ok", ok).onPress([this] { code_okHandler(); });
}

void CodesScreen::addMonitor() {
    auto& monitor = addPicture(stage::svg("settings/terminal")).moveTo(kMonitor);
    monitor.add<stage::Text>("", QRectF(48, 30, 400, 26), ui::captionStyle(14, ui::kCash), "QV terminal · ready");
    // The clip sits on a parent node and stays still while append() moves the text beneath it.
    output_ = &monitor.add().setClip(kTube).add<stage::Text>("code_output", kLines, phosphor(20));

    auto& note = monitor.add().moveTo(kNote.topLeft()).setRotation(kNoteTilt);
    const QColor biro(0x2A1B4E);
    note.add<stage::Text>("", QRectF(0, 0, kNote.width(), 36), ui::headingStyle(32, biro), "Don't forget");
    note.add<stage::Text>("", QRectF(0, 48, kNote.width(), kNote.height() - 48),
                          ui::boldStyle(18, biro).wrapped().aligned(Qt::AlignTop),
                          "Prize codes go with number 99.\n\nSAVEGAME and 1 saves.\n\nDRIVERID and 1 shows your ID.");
}

void CodesScreen::code_okHandler() {
    const auto [answer, request] = career::enterCode(session_, entry_->text(), number_->text());
    // Printed before the request is carried out, so the console's answer comes ahead of whatever
    // the request brings.
    append(answer);
    switch (request) {
        case career::ConsoleRequest::None: return;
        case career::ConsoleRequest::RefreshCar: return mode_.refresh_statusCar();
        // Only the word is passed on; the outcome comes back through `answered`.
        case career::ConsoleRequest::PrizeCode: return root_.visit<PrizeCodes>().prizeCode(entry_->text());
        case career::ConsoleRequest::StartOver: return mode_.leaveFor(ScreenId::Title);
    }
}

// Moves the text up by the height that does not fit: 300 in a box of 268 gives -32, while 100
// gives 0, so short output stays at the top. The answer is joined on as it is, so any line break
// must be part of it.
void CodesScreen::append(const QString& answer) {
    output_->setText(output_->text() + answer);
    // Once the tube is full, old lines leave at the top.
    output_->setY(std::min(0.0, kLines.height() - output_->textSize().height()));
}

}  // namespace shell
