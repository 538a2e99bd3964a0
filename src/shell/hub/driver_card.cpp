/*
 * Lays out one panel from a `Career`: portrait and name on the left, the driven car in a showcase
 * on the right, and six figures beneath it. The constructor reads the career once and adds every
 * part, so the card shows the moment it was built and has to be built anew to show a change. Parts
 * are added from back to front.
 */
#include "shell/hub/driver_card.h"

#include "career/numbers.h"
#include "cars/generator/generator.h"
#include "cars/standing.h"
#include "shell/portrait.h"
#include "ui/button_grid.h"
#include "ui/paint.h"
#include "ui/price_label.h"

namespace shell {
namespace {

constexpr QRectF kCard{86, 74, 788, 482};
// In the card's coordinates.
constexpr QRectF kPortrait{20, 58, 282, 272};
// Begins where the portrait ends, at 58 + 272 = 330, and ends at 386. The card lies 74 down the
// stage, so that is 460 there, 16 short of `kActionBox`; a taller plate would run into the button.
constexpr QRectF kNamePlate{20, 330, 282, 56};
constexpr QRectF kShowcase{318, 58, 450, 222};
constexpr QRectF kFigures{326, 294, 434, 166};
constexpr double kCarScale = 0.44;

void paintShowcase(QPainter& painter) {
    painter.setClipPath(ui::chamfered(kShowcase, 12));
    // The colour jumps between 0.72 and 0.73, which draws a hard edge about 160 units down, like a
    // floor meeting a wall.
    painter.fillRect(
        kShowcase,
        ui::downwards(kShowcase,
                      {{0, ui::kInk}, {0.72, QColor(0x2B2F7A)}, {0.73, QColor(0x171A4C)}, {1, QColor(0x262C70)}}));
    const QPointF stand(kShowcase.center().x(), kShowcase.bottom() - 22);
    ui::paintGlow(painter, stand - QPointF(0, 64), {250, 130}, ui::faded(ui::kViolet, 0.55));
    ui::paintGlow(painter, stand, {230, 34}, ui::faded(ui::kIon, 0.5));
    // The outline straddles the path, so under the clip its outer half would be cut off. The
    // picture is grown by 2 to leave room for it.
    painter.setClipping(false);
    painter.strokePath(ui::chamfered(kShowcase, 12), QPen(ui::faded(ui::kSlate, 0.9), 1.5));
}

struct Figure {
    const char* name;
    const char* caption;
    QString value;
    const char* icon = nullptr;  ///< without one it shows `money`
    ui::Money money = ui::Money::Cash;
};

// Puts the mark 30 in from the left and gives caption and value one line, which runs from 56 in to
// 14 short of the right edge.
void addFigure(stage::Node& parent, const QRectF& box, const Figure& figure) {
    parent.addPicture(ui::wellPicture(ui::centred(box.size()))).moveTo(box.center());
    const QPointF mark(box.left() + 30, box.center().y());
    QColor colour = ui::kWhite;
    if (figure.icon) {
        parent.add<ui::Icon>("", ui::IconSpec{.icon = figure.icon, .centre = mark, .size = 32, .colour = ui::kIon});
    } else {
        parent.addPicture(ui::moneyPicture(figure.money)).moveTo(mark);
        colour = figure.money == ui::Money::Cash ? ui::kCash : ui::kGold;
    }
    const QRectF line = box.adjusted(56, 0, -14, 0);
    // In a box 212 wide the line is 142: the caption gets the first 58 and wraps there, the value
    // the last 86.
    parent.add<stage::Text>("", line.adjusted(0, 0, -84, 0), ui::captionStyle(12).wrapped(), figure.caption);
    parent.add<stage::Text>(figure.name, line.adjusted(56, 0, 0, 0),
                            ui::headingStyle(29, colour).aligned(Qt::AlignRight), figure.value);
}

}  // namespace

DriverCard::DriverCard(const career::Career& career) : Panel("", {.box = kCard, .title = "Driver profile"}) {
    add<stage::Text>("", QRectF(480, 0, 200, kTitleHeight), ui::captionStyle().aligned(Qt::AlignRight), "Tap to close");
    addPortrait(career.characterArray.driver);
    addCar(career);
    addFigures(career);
}

void DriverCard::addPortrait(const career::Looks& driver) {
    addNamePlate(*this, kNamePlate);
    add<Portrait>("user_popup_character", PortraitSpec{.box = kPortrait, .looks = driver});
    add<stage::Text>("user_popup_name", kNamePlate.adjusted(14, 3, -14, 0), ui::headingStyle(38).centred(),
                     driver.name);
}

void DriverCard::addCar(const career::Career& career) {
    addPicture(ui::shared(ui::Look("driver showcase"), ui::grown(kShowcase, 2), paintShowcase));
    const QPointF stand(kShowcase.center().x(), kShowcase.bottom() - 14);
    auto& holder = cars::stand(add("user_popup_car"), cars::View::Front, stand, kCarScale);

    // With no cars `drivenCar()` is not asked at all. A null here leads to the grey icon in place
    // of the car and to "-" as its name.
    const career::OwnedCar* driven = career.user_carCount > 0 ? career.drivenCar() : nullptr;
    if (driven) {
        cars::loadGeneratedCar(career, career.user_inCar, cars::CarDisplayTarget::UserPopup, holder);
    } else {
        add<ui::Icon>("", ui::IconSpec{"view-front", stand - QPointF(0, 66), 160, ui::kSlate});
    }
    const QRectF line(kShowcase.left() + 20, kShowcase.top() + 6, kShowcase.width() - 36, 32);
    add<stage::Text>("", line, ui::captionStyle(), "Driving");
    add<stage::Text>("user_popup_carname", line.adjusted(80, 0, 0, 0), ui::headingStyle(27).aligned(Qt::AlignRight),
                     driven ? driven->userCar.name : "-");
}

void DriverCard::addFigures(const career::Career& career) {
    using career::numberText;
    // The order decides which box a figure gets. Coins spell out the null icon to reach `money`;
    // Cash relies on the defaults of both fields.
    const std::array figures{
        Figure{"user_popup_money", "Cash", numberText(career.user_money)},
        Figure{"user_popup_coins", "Coins", numberText(career.user_coins), nullptr, ui::Money::Coins},
        Figure{"user_popup_winslosses", "Won / lost", QString("%1/%2").arg(career.user_wins).arg(career.user_losses),
               "flag"},
        Figure{"user_popup_cars", "Cars", numberText(career.user_carCount), "key"},
        Figure{"user_popup_fuel", "Fuel", numberText(career.user_fuel), "fuel"},
        Figure{"user_popup_jobs", "Free jobs", numberText(career.user_jobs), "job"},
    };
    const auto boxes = ui::cells(kFigures, figures.size(), 2, 10);
    for (std::size_t index = 0; index < figures.size(); ++index) addFigure(*this, boxes[index], figures[index]);
}

}  // namespace shell
