/*
 * Draws three sheets of the interface widgets: controls, a menu with its overlays, and a dialog.
 * The widgets sit on a real Stage, since pressed and focused states come from its input and the
 * menu has to slide in over time. Each sheet builds its own Stage, so fingers and focus on one do
 * not reach the next. Boxes are placed by hand in stage coordinates, and a widget that grows may
 * run into its neighbour.
 */
#include "sheet.h"
#include "stage/stage.h"
#include "ui/banner.h"
#include "ui/button_grid.h"
#include "ui/carousel.h"
#include "ui/colour_mixer.h"
#include "ui/dialog.h"
#include "ui/heading.h"
#include "ui/level_shield.h"
#include "ui/meter.h"
#include "ui/notice.h"
#include "ui/price_label.h"
#include "ui/scroll_list.h"
#include "ui/slide_menu.h"
#include "ui/stepper.h"
#include "ui/swatch.h"
#include "ui/switch.h"
#include "ui/tag.h"
#include "ui/text_field.h"

namespace sheets {

namespace {

using namespace ui;
using stage::Stage;

/// A button in each of its four states, side by side. `finger` stays on the pressed one.
void addStates(Stage& page, const QRectF& row, ButtonSpec spec, int finger) {
    const std::array captions{"Normal", "Pressed", "Chosen", "Locked"};
    const auto boxes = cells(row, captions.size());
    for (std::size_t state = 0; state < captions.size(); ++state) {
        spec.box = boxes[state];
        // A caption such as "?" only marks that the button has text, and the name of the state
        // replaces it. A button with just an icon stays without a caption.
        if (!spec.text.isEmpty()) spec.text = captions[state];
        // `spec` is this function's own copy, so the box and text changed in the loop do not reach
        // the caller.
        page.add<Button>("", spec).setChosen(state == 2).setLocked(state == 3);
    }
    // The finger is never lifted, so the button is still down when the page is drawn. Rows on one
    // page need different fingers, or a second press would use one that is already down.
    page.input().press(finger, boxes[1].center());
}

void addButtons(Stage& page) {
    addSection(page, {24, 10, 912, 20}, "Buttons");
    addStates(page, {28, 38, 570, 48}, {.text = "?"}, 0);
    addStates(page, {28, 104, 310, 62}, {.icon = "rims"}, 1);
    addStates(page, {28, 184, 400, 66}, {.text = "?", .icon = "spoiler", .layout = Layout::Tile}, 2);
    page.add<Button>("", ButtonSpec{.box = {366, 106, 232, 58}, .text = "Buy", .icon = "cart", .tone = Tone::Primary});
    page.add<Button>("", ButtonSpec{.box = {620, 38, 150, 48}, .text = "Sell", .tone = Tone::Danger});
    page.add<Button>("", ButtonSpec{.box = {782, 38, 150, 48}, .text = "Collect", .tone = Tone::Cash});
    page.add<Button>("", arrowButton({620, 110, 48, 48}, -1));
    page.add<Button>("", arrowButton({676, 110, 48, 48}, 1)).setLocked(true);
    // Shows what a button does with text wider than its box.
    page.add<Button>("", ButtonSpec{.box = {738, 110, 194, 48}, .text = "A caption far too long for it"});
    page.add<ViewSwitch>("", ViewSwitchSpec{.box = {456, 182, 226, 70}, .chosen = 1});
    page.add<Stepper>("", StepperSpec{.box = {712, 194, 220, 46}, .text = "Camber"});
}

void addInputs(Stage& page) {
    addSection(page, {24, 268, 400, 20}, "Sliders");
    page.add<ColourMixer>("", ColourMixerSpec{.box = {28, 292, 390, 129}}).preset({168, 0, 255});

    addSection(page, {450, 268, 486, 20}, "Fields, switches and swatches");
    page.add<TextField>("", TextFieldSpec{.box = {456, 298, 232, 48}, .hint = "Your name"});
    auto& field = page.add<TextField>("", TextFieldSpec{.box = {700, 298, 232, 48}, .text = "Rico Vale"});
    // Focus goes to the second field only, so the sheet shows one field at rest with its hint and
    // one being edited.
    page.input().setFocus(&field.input());
    page.add<Switch>("", SwitchSpec{.box = {456, 372, 104, 38}});
    page.add<Switch>("", SwitchSpec{.box = {572, 372, 104, 38}}).setOn(true);
    auto& swatches = page.add<Choice>("");
    const std::array<QRgb, 4> colours{0xFFE6E6, 0xFFCC99, 0x996633, 0x101010};
    for (const QRectF& box : cells({700, 366, 232, 48}, colours.size())) {
        // The count is read before the option is added, so it is the index of the next colour: 0,
        // 1, 2, then 3.
        swatches.addOption<Swatch>("", SwatchSpec{box, colours.at(static_cast<std::size_t>(swatches.count()))});
    }
    swatches.choose(1);
}

void addMarks(Stage& page) {
    addSection(page, {24, 430, 912, 20}, "Figures and marks");
    page.add<LevelShield>("", LevelShieldSpec{.centre = {48, 482}, .level = 12, .height = 46});
    // The two meters differ in kind: this one is continuous, the next is split into ten segments,
    // of which 0.7 is seven.
    page.add<Meter>("", MeterSpec{.box = {80, 464, 136, 14}, .value = 0.64});
    page.add<Meter>("", MeterSpec{.box = {78, 485, 136, 14}, .value = 0.7, .colour = kSodium, .segments = 10});
    // Prices come with and without a well, and in money and in coins.
    page.add<PriceLabel>("", PriceLabelSpec{.box = {236, 464, 160, 36}, .text = "$148250", .well = true});
    page.add<PriceLabel>(
        "", PriceLabelSpec{.box = {410, 464, 110, 36}, .text = "365", .money = Money::Coins, .well = true});
    page.add<PriceLabel>("", PriceLabelSpec{.box = {526, 464, 116, 36}, .text = "$1200"});
    page.add<Readout>("", ReadoutSpec{.box = {660, 462, 120, 40}, .text = "128.5", .ghost = "8888.8"});
    page.add<Tag>("", TagSpec{.box = {800, 456, 56, 23}, .text = "New"});
    page.add<Tag>("", TagSpec{.box = {796, 484, 112, 25}, .text = "Installed", .icon = "check", .colour = kCash});
    addBadge(page, {884, 466}, "check", kSodium);

    CarouselSpec carousel{.y = 578, .chosen = 3};
    // The same word is caption and icon, so each entry here must also be the name of an icon.
    for (const char* part : {"headlights", "taillights", "hood", "roof", "trunk", "rims", "tint", "doors", "decals"}) {
        carousel.entries.push_back({.text = part, .icon = part});
    }
    page.add<Carousel>("", carousel);
}

void drawControls(const Output& output) {
    // The three groups share this page: buttons hold fingers 0 to 2, and the inputs take the
    // focus.
    Stage page;
    addButtons(page);
    addInputs(page);
    addMarks(page);
    output.save("kit-controls", page, stage::kArea.size(), 1.5);
}

void drawMenu(const Output& output) {
    Stage page;
    auto& menu = page.add<SlideMenu>("", SlideMenuSpec{.entries = {{"", "Paint", "spray"},
                                                                   {"", "Parts", "spoiler"},
                                                                   {"", "Engine", "engine"},
                                                                   {"", "Fuel", "fuel"},
                                                                   {"", "Real estate", "home"},
                                                                   {"", "Decals", "decals"}},
                                                       .title = "Shop"});
    // Chosen, locked and pressed go to different entries, so that the menu shows the states side
    // by side. The press comes at the end, once the menu has stopped.
    menu.choose(1);
    menu.button(3).setLocked(true);
    menu.slideIn();

    auto& panel = page.add<Panel>("", PanelSpec{.box = {450, 100, 480, 220}, .title = "Panel"});
    auto& scroller = panel.add<ScrollList>("", ScrollListSpec{.box = panel.content()});
    // The rows take up 280 in height and the panel is only 220 high, so the list has something to
    // scroll. The 20 taken off the width leaves 10 on either side.
    for (const QRectF& row : cells({10, 4, scroller.window().width() - 20, 280}, 5, 1)) {
        scroller.list().add<Button>(
            "", ButtonSpec{.box = row, .text = "Oil change", .icon = "oil", .layout = Layout::Menu});
    }
    auto& notice =
        page.add<Notice>("", NoticeSpec{.title = "Notice", .message = "You have earned 5 coins.", .icon = "coin"});
    page.add<Banner>("", BannerKind::Goal).announce("win your first race.");
    page.add<Banner>("", BannerKind::Alert).announce("You don't have enough money for this next stage.");
    // Lets the menu slide in and the notice and banners play their entrance; without it the sheet
    // would show them as they start.
    page.advance(2s);
    // Moved after the time has passed, so that this is the position that gets drawn.
    notice.moveTo(690, 450);
    // The point is worked out now because the option has moved with the menu. Taken before the
    // slide, it would be where the option started.
    page.input().press(0, menu.option(2).toStage({}));
    output.save("kit-menu", page, stage::kArea.size());
}

void drawDialog(const Output& output) {
    // No time is advanced here, so heading and dialog are drawn as they stand when added.
    Stage page;
    page.add<Heading>("", HeadingSpec{.text = "Heading"});
    page.add<Dialog>("", DialogSpec{.title = "Dialog",
                                    .message = "Buy this spoiler for your car?",
                                    .buttons = {{"", "Cancel"}, {"", "Buy", "cart", Tone::Primary}}});
    output.save("kit-dialog", page, stage::kArea.size());
}

/// Every widget in every state.
void drawKit(const Output& output) {
    drawControls(output);
    drawMenu(output);
    drawDialog(output);
}

// Registers the three drawings under one name, while each saves a picture with a name of its own.
const Sheet kSheet("kit", drawKit);

}  // namespace

}  // namespace sheets
