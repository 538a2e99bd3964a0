/*
 * Builds a clip of two frames, each a page of eight topic cards, over one shared panel and rule.
 * The constructor hands each page's topics to fillPage, which divides the card area into cells,
 * and addTopic fills a cell with a card, an icon and two texts. Both pages are built in full at
 * once; turning them is left to the clip's owner.
 */
#include "shell/welcome/help_pages.h"

#include <span>

#include "stage/stage.h"
#include "ui/button_grid.h"
#include "ui/heading.h"
#include "ui/paint.h"
#include "ui/panel.h"

namespace shell {
namespace {

constexpr QRectF kPanel{56, 56, 848, 528};
// Starts at 204 to keep the corner free: FirstPlay centres its OK button, 100 wide, at 128, so the
// button ends at 178.
constexpr QRectF kTitle{204, 74, 560, 50};
constexpr QRectF kTopics{80, 152, 800, 412};
// The strip at a card's left kept for the icon. The glow and the texts are placed from it too, so
// they move along with it.
constexpr double kIconCell = 84;

// A row that leaves out the colour gets kIon for its icon, edge and glow.
struct Topic {
    const char* icon;
    const char* title;
    const char* text;
    QColor colour = ui::kIon;
};

// Amounts and counts are written out in the texts, so they need changing by hand when the rules
// they describe change.
constexpr std::array kStatusTopics{
    Topic{"menu", "Main menu", "The three lines in the top corner take you everywhere.", ui::kFlare},
    Topic{"steering", "Your profile", "Tap the bar at the top for your record and your ride."},
    Topic{"cash", "Cash", "Races and jobs pay it. It buys cars, paint and parts.", ui::kCash},
    Topic{"coin", "QV Coins", "Goals award them. They buy premium cars and more.", ui::kGold},
    Topic{"fuel", "Fuel", "A race burns one unit; practice is free. Refill in the Shop.", ui::kSodium},
    Topic{"star", "Experience", "Fill the bar to level up, for $10,000 and 3 coins."},
    Topic{"job", "Jobs", "Run up to five at once. They go on while you are away.", ui::kMist},
    Topic{"trophy", "Goals", "There are 36 to reach. Find the list under Settings.", ui::kSodium},
};

constexpr std::array kMenuTopics{
    Topic{"garage", "Auto Shop", "Start here! Your first race, and after that paying jobs.", ui::kSodium},
    Topic{"key", "Dealership", "Seventy cars from six countries. Each needs a parking place."},
    Topic{"flag", "Race", "Practice, wagers, street spots and six rival teams."},
    Topic{"wrench", "Shop", "Paint, parts, engine upgrades, decals, fuel and homes."},
    Topic{"home", "Home", "Tap a parked car to fit its parts, tune it or show it off."},
    Topic{"cart", "Purchases", "Premium cars for coins, and coins for cash."},
    Topic{"settings", "Settings", "Music, units, graphics, goals and codes."},
    Topic{"message", "One new message", "Somebody is trying to reach you. Tap OK to answer.", ui::kFlare},
};

stage::PicturePtr cardPicture(QSizeF size, const QColor& colour) {
    const QRectF box({}, size);
    // The look is made of a name and the colour, and the area comes from the size. Anything else
    // that alters the drawing would have to join them, or differing cards could share a picture.
    // The area is grown because half of the 1.2 wide line lies outside the shape.
    return ui::shared(ui::Look("help card", colour), ui::grown(box, 2), [box, colour](QPainter& painter) {
        const QPainterPath shape = ui::chamfered(box, 10);
        painter.fillPath(shape,
                         ui::across(box, {{0, QColor(0x090B24)}, {0.3, QColor(0x181D4C)}, {1, QColor(0x20275E)}}));
        painter.strokePath(
            shape, QPen(ui::across(box, {{0, ui::faded(colour, 0.8)}, {0.5, ui::faded(ui::kSlate, 0.5)}}), 1.2));
        // Set after the line is drawn, so that it trims the glow and not the outer half of the
        // line.
        painter.setClipPath(shape);
        ui::paintGlow(painter, {kIconCell / 2 + 4, box.center().y()}, {70, 64}, ui::faded(colour, 0.3));
    });
}

void addTopic(stage::Node& page, const QRectF& box, const Topic& topic) {
    auto& card = page.addPicture(cardPicture(box.size(), topic.colour)).moveTo(box.topLeft());
    card.add<ui::Icon>("", ui::IconSpec{topic.icon, {kIconCell / 2 + 4, box.height() / 2}, 56, topic.colour});
    // In a cell 395 wide this gives 291, so a title that starts at 92 ends at 383, 12 short of the
    // card's edge.
    const double width = box.width() - kIconCell - 20;
    card.add<stage::Text>("", QRectF(kIconCell + 8, 8, width, 30), ui::headingStyle(28), topic.title);
    card.add<stage::Text>("", QRectF(kIconCell + 6, 42, width, 44), ui::bodyStyle(18, ui::kMist).wrapped(), topic.text);
}

void fillPage(stage::Node& page, const QString& title, const QString& number, std::span<const Topic> topics) {
    page.add<ui::Heading>("", ui::HeadingSpec{.box = kTitle, .text = title, .size = 44, .accent = ui::kIon});
    page.add<stage::Text>("", QRectF(kTopics.right() - 100, kTitle.top(), 96, kTitle.height()),
                          ui::headingStyle(30, ui::kMist).aligned(Qt::AlignRight), number);
    // One box for each topic, so that boxes and topics can share an index below.
    const auto boxes = ui::cells(kTopics, static_cast<int>(topics.size()), 2, 10);
    for (std::size_t index = 0; index < topics.size(); ++index) addTopic(page, boxes[index], topics[index]);
}

}  // namespace

HelpPages::HelpPages() : Clip("helpMenu") {
    // The panel and the rule belong to the clip and not to a frame, so they stay while the pages
    // turn.
    add<ui::Panel>("", ui::PanelSpec{.box = kPanel});
    ui::addRule(*this, {kTopics.left(), kTopics.top() - 12, kTopics.right(), kTopics.top() - 12});
    fillPage(addFrame(), "Welcome to Quelvane", "1 / 2", kStatusTopics);
    fillPage(addFrame(), "Your way around town", "2 / 2", kMenuTopics);
}

}  // namespace shell
