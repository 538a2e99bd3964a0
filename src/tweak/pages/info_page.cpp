/*
 * Lays out a panel with an intro text on the left and a hive of seven hexagons on the right, one
 * for each entry of links(). The constructor walks that list once, turns each entry's place into a
 * position with around(), and lets addHexagon() build the node with its picture, icon, caption and
 * handlers. A press on a hexagon opens its address through the link service, while the back button
 * raises closed and leaves the rest to whoever listens.
 */
#include "tweak/pages/info_page.h"

#include <numbers>

#include "platform/settings.h"
#include "shell/start/start_art.h"
#include "stage/svg.h"
#include "stage/transitions.h"
#include "ui/paint.h"

namespace tweak {
namespace {

// The hexagons stand on a corner, so each is 84 * sqrt(3), about 145.5, wide between its flat
// sides. A pitch of 158 leaves a gap of about 12.5 between neighbours; a larger radius needs a
// larger pitch.
constexpr QPointF kHiveCentre{690, 330};
constexpr double kHexagonRadius = 84;
constexpr double kHexagonPitch = 158;

struct Link {
    const char* name;
    const char* caption;
    const char* icon;
    QColor colour;
    QUrl address;
};

/// The first lies in the middle, the others around it.
std::vector<Link> links() {
    // The order counts: the constructor places entries by their position in this list, and the
    // hive has room for one middle and six around it.
    const platform::Settings& settings = platform::settings();
    const auto mail = [&settings](const char* subject) { return platform::mailLink(settings.supportMail, subject); };
    return {
        {"hexagon_email", "Write to us", "message", ui::kFlare, mail("General Inquiry")},
        {"hexagon_twitter", "Twitter", "share", ui::kIon, settings.twitterLink},
        {"hexagon_bug", "Report a bug", "wrench", ui::kSodium, mail("QV bug")},
        {"hexagon_idea", "Send an idea", "star", ui::kSodium, mail("QV Idea")},
        {"hexagon_tumblr", "Tumblr", "pencil", ui::kIon, settings.tumblrLink},
        {"hexagon_googleplus", "Google+", "plus", ui::kIon, settings.googlePlusLink},
        {"hexagon_facebook", "Facebook", "team", ui::kIon, settings.facebookLink},
    };
}

/// A point `sixths` of a turn round the origin, clockwise from the right.
QPointF around(double sixths, double radius) {
    // Six sixths make 2 pi. With y pointing down, 1 sixth at radius 158 gives about (79, 136.8),
    // to the lower right.
    const double angle = sixths * std::numbers::pi / 3;
    return QPointF(std::cos(angle), std::sin(angle)) * radius;
}

stage::PicturePtr hexagonPicture(const QColor& colour) {
    const QRectF box = ui::centred({2 * kHexagonRadius, 2 * kHexagonRadius});
    return ui::shared(ui::Look("hexagon", colour), ui::grown(box, 8), [box, colour](QPainter& painter) {
        // The half step puts the corners at 30, 90, 150 degrees and so on, which turns the flat
        // sides towards the neighbours at whole sixths.
        QPainterPath outline(around(0.5, kHexagonRadius));
        for (int corner = 1; corner < 6; ++corner) outline.lineTo(around(corner + 0.5, kHexagonRadius));
        outline.closeSubpath();
        painter.fillPath(outline, ui::downwards(box, {{0, ui::mix(ui::kSteel, colour, 0.25)}, {1, ui::kInk}}));
        ui::paintNeon(painter, outline, colour, 2);
    });
}

void addHexagon(stage::Node& page, const Link& link, QPointF centre, platform::Services& services) {
    stage::Node& hexagon = page.addPicture(hexagonPicture(link.colour), link.name).moveTo(centre);
    hexagon.add<ui::Icon>("", ui::IconSpec{.icon = link.icon, .centre = {0, -18}, .size = 56, .colour = link.colour});
    hexagon.add<stage::Text>("", QRectF(-62, 16, 124, 30), ui::tileStyle(24), link.caption);
    hexagon.on(stage::Touch::RollOver, [&hexagon] { stage::photoFlash(hexagon, 500ms, QEasingCurve::OutQuint); });
    // The address is copied into the handler, because the list that holds the link is a temporary
    // that ends with the constructor's loop.
    hexagon.onPress([&services, address = link.address] { services.links->open(address); });
}

}  // namespace

InfoPage::InfoPage(Visit& visit) : Page("GAMES_QVINFO", visit) {
    Node& intro = add("main_intro");
    intro.addPicture(stage::svg("tweak/about"));
    shell::addLogo(intro, 170, 0.48).setX(30);
    intro.add<stage::Text>("", QRectF(46, 270, 360, 44), ui::headingStyle(40, ui::kSodium), "Build it your way");
    intro.add<stage::Text>(
        "", QRectF(46, 322, 360, 170), ui::bodyStyle(21).wrapped().aligned(Qt::AlignTop),
        "Seventy cars, every part and every colour, and nothing to pay.\n\nMissing a car? Found a fault? "
        "Tell us.");
    for (int place = 0; const Link& link : links()) {
        // Place 0 has radius 0, so its angle of -1 has no effect. Place 1 lands at 0 sixths, (848,
        // 330), and the rest follow in steps of a sixth.
        addHexagon(intro, link, kHiveCentre + around(place - 1, place == 0 ? 0 : kHexagonPitch), root_.services());
        ++place;
    }
    addBackButton("qvinfo_backscene").onPress([this] { closed(); });
}

}  // namespace tweak
