/*
 * Paints a person's card in layers: a sunset sky with a sun, a hazy far row of towers, a nearer
 * row with lit windows, then the bust and a rail in front. The backdrop is drawn from the origin
 * and afterwards moved to the place the spec asks for. The towers are measured in city units and
 * scaled, so they keep their share of the card at any size.
 */
#include "shell/portrait.h"

#include "base/random.h"
#include "ui/paint.h"

namespace shell {
namespace {

constexpr double kCut = 18;
constexpr double kShadowWidth = 28;
constexpr double kRailHeight = 3;
/// The city is laid out on a card of this height and scaled to the real one.
constexpr double kCityUnits = 470;

struct Skyline {
    std::uint32_t seed;
    double lowest;
    double tallest;
    double haze;  ///< how much of the horizon's colour lies over it
};
// Painted in this order, so the hazy far row lies behind the near one.
constexpr std::array kSkylines{Skyline{5, 150, 240, 0.42}, Skyline{11, 90, 190, 0}};

void paintWindows(QPainter& painter, const QRectF& tower, base::Random& random) {
    constexpr QSizeF kPitch{7, 10};
    // Stops short of the tower's foot: a height of 150 gives rows 1 to 14, since row 15 would
    // start at 150. In the same way a width of 24 gives columns 1 and 2.
    for (int row = 1; row * kPitch.height() < tower.height(); ++row) {
        for (int column = 1; (column + 0.6) * kPitch.width() < tower.width(); ++column) {
            if (random.unit() > 0.26) continue;
            const QRectF window(column * kPitch.width() - 2, row * kPitch.height(), 3, 4);
            const QColor light = random.unit() < 0.7 ? ui::kGold : ui::kIon;
            painter.fillRect(window.translated(tower.topLeft()), ui::faded(light, random.between(0.3, 0.8)));
        }
    }
}

/// Along the x axis, from the origin.
void paintSkyline(QPainter& painter, double width, const Skyline& skyline, const QColor& colour) {
    // The fixed seed repeats the same city at every painting. One more or one fewer draw anywhere
    // below changes all the towers after it.
    base::Random random(skyline.seed);
    for (double left = -8; left < width;) {
        const double height = random.between(skyline.lowest, skyline.tallest);
        const QRectF tower(left, -height, random.between(24, 40), height);
        painter.fillRect(tower, ui::downwards(tower, {{0, colour}, {1, colour.darker(170)}}));
        if (random.unit() < 0.5) {
            painter.fillRect(QRectF(tower.left() + 6, tower.top() - 9, tower.width() - 12, 10), colour);
            painter.fillRect(QRectF(tower.center().x() - 0.8, tower.top() - 30, 1.6, 22), colour);
        }
        // Only the row without haze has windows.
        if (skyline.haze == 0) paintWindows(painter, tower, random);
        // Neighbours overlap by one unit, so no sky shows between them.
        left = tower.right() - 1;
    }
}

// The box must start at the origin, because the sun's height is taken from the box's height alone.
// A box of 200 by 300 gets a sun of radius 84, centred 138 below the top. The painter is left
// moved and scaled.
void paintSunset(QPainter& painter, const QRectF& box, const QColor& sky, const QColor& horizon) {
    painter.fillRect(box, ui::downwards(box, {{0, ui::mix(sky, ui::kInk, 0.45)}, {0.45, sky}, {0.9, horizon}}));
    ui::paintHatch(painter, box.adjusted(-box.width(), 0, box.width(), 0), 16, 0.05);

    const double radius = std::min(box.width(), box.height()) * 0.42;
    const QRectF sun = ui::centred({2 * radius, 2 * radius}).translated(box.center().x(), box.height() * 0.46);
    const QColor core(0xFFF6DC);
    ui::paintGlow(painter, sun.center(), sun.size() * 0.8, ui::faded(horizon, 0.7));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::downwards(sun, {{0, core}, {0.5, ui::mix(horizon, core, 0.55)}, {1, horizon}}));
    painter.drawEllipse(sun);

    const double scale = box.height() / kCityUnits;
    painter.translate(box.bottomLeft());
    painter.scale(scale, scale);
    for (const Skyline& skyline : kSkylines) {
        const QColor colour = ui::mix(ui::mix(sky, ui::kInk, 0.4), horizon, skyline.haze);
        // The width is turned back into city units: at a height of 235 the scale is 0.5, so a card
        // 100 wide needs 200 units of towers.
        paintSkyline(painter, box.width() / scale, skyline, colour);
    }
}

stage::PicturePtr backdrop(const QRectF& box, const QColor& sky, const QColor& horizon) {
    return ui::shared(ui::Look("portrait", sky, horizon), ui::grown(box, kShadowWidth / 2), [=](QPainter& painter) {
        QPainterPath card = ui::polyline({{kCut, 0}, box.topRight(), box.bottomRight(), box.bottomLeft(), {0, kCut}});
        card.closeSubpath();
        ui::paintHalo(painter, card, ui::kInk, kShadowWidth, 0.14);
        painter.save();
        painter.setClipPath(card);
        paintSunset(painter, box, sky, horizon);
        // Drops the clip and the city's scale, which would otherwise cut and distort the outline.
        painter.restore();
        painter.strokePath(card, QPen(ui::mix(ui::kSlate, ui::kMist, 0.5), 2));
    });
}

}  // namespace

Portrait::Portrait(std::string name, const PortraitSpec& spec) : bust_(add<cars::Bust>(std::move(name), spec.looks)) {
    const QRectF box({}, spec.box.size());
    setPicture(backdrop(box, spec.sky, spec.horizon)).moveTo(spec.box.topLeft()).setBounds(box);
    bust_.standIn(box.adjusted(2, 4, -2, 0));
    // Added after the bust, so the rail lies over its lower edge; it sticks out by 1 on either
    // side.
    addPicture(stage::filled(QRectF(-1, box.bottom() - 1, box.width() + 2, kRailHeight), ui::kSodium));
}

void addNamePlate(stage::Node& parent, const QRectF& box) {
    parent.addPicture(ui::shared(ui::Look("name plate"), ui::grown(box, 2), [box](QPainter& painter) {
        painter.setBrush(ui::downwards(box, {{0, ui::mix(ui::kNight, ui::kSteel, 0.6)}, {1, ui::kInk}}));
        painter.setPen(QPen(ui::kSlate, 1.5));
        painter.drawRect(box);
    }));
}

}  // namespace shell
