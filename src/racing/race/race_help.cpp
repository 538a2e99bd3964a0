/*
 * Builds a page of illustrated steps with a warning underneath, laid over the screen behind a
 * veil. One table drives the cards, and the keyboard flag decides whether each also carries a key
 * tag. Pressing OK tells the caller first and then takes the whole overlay away.
 */
#include "racing/race/race_help.h"

#include "racing/dashboard/dashboard_art.h"
#include "shell/welcome/help_pages.h"
#include "ui/button_grid.h"
#include "ui/heading.h"
#include "ui/paint.h"
#include "ui/panel.h"
#include "ui/tag.h"

namespace racing {
namespace {

constexpr QPointF kOkCentre{128, 99};
constexpr QRectF kTitle{204, 74, 560, 50};
constexpr QRectF kSteps{80, 152, 800, 350};
constexpr QRectF kWarning{80, 512, 800, 52};

struct Step {
    const char* art;
    double artScale;
    const char* title;
    const char* text;
    const char* key;
};

// The array takes its size from the entries and fillPage() lays out by that size, so a further
// step needs no other count changed, though the cards share the same width. The scales bring the
// larger pictures down to fit a card.
constexpr std::array kStepTable{
    Step{"engine_start-1", 1, "1  Start", "Hold the button until the engine catches. The countdown begins.",
         "Hold Enter"},
    Step{"lever", 0.66, "2  Shift", "Swipe up into first gear, and up again as the needle nears the red.", "Up / Down"},
    Step{"gaspedal-1", 0.54, "3  Gas", "Press at GO! and keep it down, also while you shift.", "Hold Space"},
    Step{"n2o-1", 1, "4  Nitrous", "If your car has it, you get two sprays a race. They work best at speed.", "N"},
};

/// A card that shows a control as it looks on the dashboard.
void addStep(stage::Node& page, const QRectF& box, const Step& step, bool keyboard) {
    const double middle = box.width() / 2;
    stage::Node& card = page.addPicture(ui::panelPicture(box.size())).moveTo(box.topLeft());
    card.addPicture(ui::glowPicture({middle, 70}, ui::faded(ui::kViolet, 0.5))).moveTo(middle, 74);
    const stage::PicturePtr art = dashboardArt(step.art);
    // Scaling works from the picture's origin, so its scaled centre is subtracted to land it on
    // the glow. With a centre at (10, 20) and a scale of 0.5, the picture moves to (middle - 5,
    // 64).
    card.addPicture(art).setScale(step.artScale).moveTo(QPointF(middle, 74) - art->bounds().center() * step.artScale);

    card.add<stage::Text>("", QRectF(0, 138, box.width(), 40), ui::headingStyle(34).centred(), step.title);
    // With keys the text box ends at 184 + 104 = 288, clear of the tag at 300. Without them it may
    // run to 334, still inside the card's 350.
    card.add<stage::Text>(
        "", QRectF(12, 184, box.width() - 24, keyboard ? 104 : 150),
        ui::bodyStyle(keyboard ? 18 : 21, ui::kMist).wrapped().aligned(Qt::AlignHCenter | Qt::AlignTop), step.text);
    if (!keyboard) return;
    card.add<ui::Tag>("", ui::TagSpec{.box = {middle - 68, 300, 136, 32}, .text = step.key, .colour = ui::kIon});
}

void fillPage(stage::Node& page, bool keyboard) {
    page.add<ui::Heading>("", ui::HeadingSpec{.box = kTitle, .text = "How to race", .size = 44, .accent = ui::kIon});
    const int count = static_cast<int>(kStepTable.size());
    const auto boxes = ui::cells(kSteps, count, count, 10);
    for (std::size_t step = 0; step < kStepTable.size(); ++step) addStep(page, boxes[step], kStepTable[step], keyboard);

    page.addPicture(ui::wellPicture(kWarning));
    page.add<ui::Icon>("", ui::IconSpec{"temp", {kWarning.left() + 44, kWarning.center().y()}, 36, ui::kRed});
    // The text starts 80 in from the left to leave room for the icon, which is centred at 44.
    page.add<stage::Text>("", kWarning.adjusted(80, 0, -16, 0), ui::boldStyle(19),
                          "First to the flag wins. Stay in the red for too long and your engine will blow!");
}

}  // namespace

void addRaceHelp(stage::Node& screen, bool keyboard, std::function<void()> closed) {
    stage::Node& help = screen.add();
    help.add<ui::Veil>("helpTint2");
    auto& menu = help.add<shell::HelpPages>();
    menu.setName("helpMenu2");
    fillPage(menu.addFrame(), keyboard);
    // Frames count from 1, so the frame count is also the number of the page just added.
    menu.gotoFrame(menu.frameCount());

    const ui::ButtonSpec ok{
        .box = ui::centred({100, 52}).translated(kOkCentre), .text = "OK", .tone = ui::Tone::Primary};
    // The button belongs to `help`, and this callback to the button, so the removal must come
    // last.
    help.add<ui::Button>("helpOK2", ok).onPress([&help, closed = std::move(closed)] {
        closed();
        help.remove();
    });
}

}  // namespace racing
