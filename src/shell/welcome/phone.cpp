/*
 * Builds a phone as a clip of six frames: a lock screen with the time and a notification, then a
 * chat page for each of the five messages. The constructor adds the case first, the pages next,
 * and the glass and the prompt last, so that these lie over whichever page is showing. A chat page
 * is put together from a photograph, two bubbles and a row of progress dots. Nothing here turns
 * the pages; the owner does that.
 */
#include "shell/welcome/phone.h"

#include "career/tables/show_car.h"
#include "cars/car.h"
#include "cars/figures/figure.h"
#include "cars/standing.h"
#include "stage/svg.h"
#include "ui/icon.h"
#include "ui/paint.h"

namespace shell {
namespace {

// Centred on the origin, so moving the phone to a point puts its middle there. The other boxes are
// measured from that middle too.
constexpr QRectF kCase{-166, -306, 332, 612};
constexpr QRectF kPhoto{-138, -186, 276, 176};
constexpr double kCarScale = 0.34;
constexpr QRectF kBubble{-138, 0, 276, 106};
// From the top of one bubble to the top of the next: 116 less the height of 106 leaves a gap of
// 10.
constexpr double kBubblePitch = 116;
constexpr QRectF kNotification{-140, 40, 280, 104};
constexpr QRectF kPrompt{-140, 250, 280, 28};

/// Who or what stands in front of a photograph's backdrop.
enum class Subject { None, Mara, Car };

// The photo completes a drawing's name, so "strip" loads welcome/photo-strip. {name} is replaced
// in both texts.
struct Message {
    const char* photo;
    Subject subject;
    const char* first;  ///< {name} stands for the driver
    const char* second;
};

// Each entry makes one page and one dot, in this order, so the paging follows the table's length
// by itself.
constexpr std::array kMessages{
    Message{"sunset", Subject::Mara, "Welcome to town, {name}! I'm Mara. I run the Auto Shop.",
            "Word is you can drive. Word is you're broke, too."},
    Message{"strip", Subject::Car, "Our show car races tonight and my driver just walked out on me.",
            "Take the wheel. Win, and the $25,000 purse is all yours."},
    Message{"dash", Subject::None, "Hold the start button until she fires, then hold the gas.",
            "On green, swipe the lever up. Shift again before each red line."},
    Message{"purse", Subject::None, "Spend it at the Dealership on a car of your own.",
            "Races and my jobs will pay for paint, parts and power."},
    Message{"door", Subject::None, "Open the menu, top left, and pick Auto Shop.",
            "Tap the door to lift it, then tap the car. See you there!"},
};

career::Looks mara() {
    using enum career::Feature;
    // Whatever is not set below keeps the default that Looks gives it.
    career::Looks looks{.gender = career::Gender::Female};
    looks.choose(career::Palette::Skin, 2);
    looks.choose(career::Palette::Eyes, 2);
    looks.variants[Eyebrows] = 3;
    looks.variants[Hair] = 10;
    looks.variants[Mouth] = 6;
    looks.variants[Shirt] = 4;
    looks.variants[Hat] = 3;
    looks.variants[Accessory] = 3;
    return looks;
}

void addBubble(stage::Node& page, const QRectF& box, const QColor& colour) {
    // Drawn from its own corner and moved into place afterwards, so bubbles of the same size and
    // colour can share a picture wherever they stand.
    const QRectF shape({}, box.size());
    const auto paint = [shape, colour](QPainter& painter) {
        painter.setPen(QPen(ui::mix(colour, ui::kWhite, 0.22), 1));
        painter.setBrush(ui::downwards(shape, {{0, colour}, {1, ui::mix(colour, ui::kInk, 0.3)}}));
        painter.drawRoundedRect(shape, 16, 16);
    };
    page.addPicture(ui::shared(ui::Look("bubble", colour), ui::grown(shape, 1), paint)).moveTo(box.topLeft());
}

void addPhoto(stage::Node& page, const Message& message) {
    auto& photo = page.addPicture(stage::svg(QString("welcome/photo-") + message.photo)).moveTo(kPhoto.topLeft());
    const QRectF area({}, kPhoto.size());
    if (message.subject == Subject::Mara) {
        // The bust's area runs from 4 above the photograph to 36 below it, 216 high against 176,
        // and the clip trims what reaches outside.
        photo.setClip(area).add<cars::Bust>("", mara()).standIn(area.adjusted(0, -4, 0, 36));
    } else if (message.subject == Subject::Car) {
        // Puts the car's ground at 138, 156 within the photograph, 20 above its lower edge.
        auto& holder = cars::stand(photo.add(), cars::View::Side, {area.center().x(), area.bottom() - 20}, kCarScale);
        cars::fillHolder(holder, career::kShowCarModel, cars::View::Side)
            .paint(cars::PaintCategory::FullSpray, career::kShowCarColour);
    }
}

void addMessage(stage::Node& page, const Message& message, const QString& driver) {
    page.addPicture(stage::svg("welcome/phone", "chat"));
    page.add<ui::Icon>("", ui::IconSpec{.icon = "wrench", .centre = {-114, -226}, .size = 28, .colour = ui::kInk});
    page.add<stage::Text>("", QRectF(-80, -248, 200, 28), ui::headingStyle(28), "Mara");
    page.add<stage::Text>("", QRectF(-82, -221, 200, 16), ui::captionStyle(12, ui::kCash), "Auto Shop · online");
    addPhoto(page, message);

    QRectF box = kBubble;
    // Each text becomes a QString of its own, which replace() can change in place without touching
    // the table.
    for (QString text : {message.first, message.second}) {
        // The box equals kBubble only on the first pass, which is how the two bubbles get
        // different colours.
        addBubble(page, box, box == kBubble ? QColor(0x323A84) : QColor(0x5B2FC0));
        page.add<stage::Text>("", box.adjusted(18, 10, -14, -10), ui::bodyStyle(21).wrapped(),
                              text.replace("{name}", driver));
        box.translate(0, kBubblePitch);
    }
}

/// A dot for each message, with those read so far lit.
void addProgress(stage::Node& page, std::size_t read) {
    constexpr double kPitch = 18;
    for (std::size_t dot = 0; dot < kMessages.size(); ++dot) {
        // Centres the row on the phone: with five dots the first starts at -43 and the last ends
        // at 43, each 14 wide with a gap of 4.
        const QRectF box((static_cast<double>(dot) - kMessages.size() / 2.0) * kPitch + 2, 236, kPitch - 4, 5);
        page.addPicture(stage::filled(ui::slab(box, 1), dot < read ? ui::kSodium : ui::kSlate));
    }
}

}  // namespace

Phone::Phone(QTime now, const QString& driver) : Clip("phone") {
    // The whole case takes presses, so the prompt near the bottom is a hint and not a button.
    setBounds(kCase).setHitArea(kCase).setCached(true);
    addPicture(stage::svg("welcome/phone", "case"), "phone_case");
    // Comes before the loop because the order in which frames are added is the order of the pages.
    addLockScreen(now, driver);
    for (std::size_t index = 0; index < kMessages.size(); ++index) {
        stage::Node& page = addFrame();
        addMessage(page, kMessages[index], driver);
        // A page's own message counts as read: the first chat page lights one dot and the last
        // lights all five.
        addProgress(page, index + 1);
    }
    addPicture(stage::svg("welcome/phone", "glass"));
    add<stage::Text>("phone_touch", kPrompt, ui::headingStyle(24, ui::kIon).centred(), "Tap to continue");
}

void Phone::addLockScreen(QTime now, const QString& driver) {
    stage::Node& page = addFrame();
    page.addPicture(stage::svg("welcome/phone", "wallpaper"));
    const auto digits = ui::headingStyle(104).aligned(Qt::AlignRight);
    const auto unit = ui::headingStyle(26, ui::kMist);
    // Hours and minutes get no leading zero, so 9:05 reads "9 h 5 min". The time is the one passed
    // in and does not move on while the phone is open.
    page.add<stage::Text>("phone_hours", QRectF(-136, -220, 96, 100), digits, QString::number(now.hour()));
    page.add<stage::Text>("", QRectF(-38, -158, 24, 30), unit, "h");
    page.add<stage::Text>("phone_mins", QRectF(-8, -220, 96, 100), digits, QString::number(now.minute()));
    page.add<stage::Text>("", QRectF(90, -158, 44, 30), unit, "min");

    auto& note = page.add("phone_notification");
    // The padding leaves 86 of the 104 in height: the heading takes the first 28, and the text has
    // the 54 from 32 down.
    const QRectF lines = kNotification.adjusted(18, 10, -14, -8);
    addBubble(note, kNotification, QColor(0x262D6E));
    note.add<ui::Icon>("", ui::IconSpec{"message", lines.topLeft() + QPointF(13, 15), 28, ui::kSodium});
    note.add<stage::Text>("", lines.adjusted(36, 0, 0, -58), ui::headingStyle(25, ui::kSodium), "Mara · Auto Shop");
    note.add<stage::Text>("", lines.adjusted(0, 32, 0, 0), ui::bodyStyle(20).wrapped(),
                          "Hey " + driver + "! Want to make some money tonight?");
}

}  // namespace shell
