#include "racing/dashboard/dial_marks.h"

#include "racing/dashboard/needle.h"
#include "stage/clip.h"
#include "ui/paint.h"

namespace racing {
namespace {

constexpr int kLowestLimit = 6000;
constexpr int kTick = 100;
constexpr int kMark = 500;
constexpr int kNumeral = 1000;
constexpr int kMarks = (kTopOfDial - kLowestLimit) / kMark + 1;
constexpr int kTicks = (kTopOfDial - kLowestLimit) / kTick + 1 - kMarks;

constexpr double kRim = 123;
constexpr double kNumeralRadius = 90;
constexpr QColor kRedZone{0xFF, 0x1F, 0x3D};
constexpr QColor kRedMark{0xFF, 0x8C, 0x98};
constexpr QColor kRedNumeral{0xFF, 0, 0};
/// Holds the dial from `kLowestLimit` up, about its centre.
constexpr QRectF kUpperDial{60, -104, 76, 204};

QPointF onDial(double rpm, double radius) {
    return QTransform().rotate(dialAngle(rpm)).map(QPointF(0, -radius));
}

/// The nth of the small ticks between the marks, counted down from the top of the dial, from 0.
int tickFromTop(int n) {
    constexpr int kBetweenMarks = kMark / kTick - 1;
    return kTopOfDial - (n + 1 + n / kBetweenMarks) * kTick;
}

void paintTick(QPainter& painter, int rpm, double length, double width, const QColor& colour) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(onDial(rpm, kRim - length), onDial(rpm, kRim));
}

void paintBand(QPainter& painter, int from, double radius, double width, const QColor& colour) {
    constexpr double kThreeOClock = 90;
    const QRectF circle = ui::centred({2 * radius, 2 * radius});
    QPainterPath arc(onDial(from, radius));
    arc.arcTo(circle, kThreeOClock - dialAngle(from), dialAngle(from) - dialAngle(kTopOfDial));
    painter.strokePath(arc, QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
}

/// Each frame begins the red band a mark later.
stage::PicturePtr reflections(int frame) {
    return ui::shared(ui::Look("rpmReflections", frame), kUpperDial, [frame](QPainter& painter) {
        const int from = kLowestLimit + (frame - 1) * kMark;
        for (const double width : {40, 32, 24})
            paintBand(painter, from, 127 - width / 2, width, ui::faded(kRedZone, 0.07));
        paintBand(painter, from, 119, 16, ui::faded(kRedZone, 0.5));
        paintBand(painter, from, 126, 3, kRedZone);
    });
}

/// Each frame reddens one more tick.
stage::PicturePtr ticks(int frame) {
    return ui::shared(ui::Look("rpmTicks", frame), kUpperDial, [frame](QPainter& painter) {
        for (int n = 0; n < kTicks; ++n)
            paintTick(painter, tickFromTop(n), 6, 1.2, n < frame - 1 ? kRedMark : ui::faded(ui::kWhite, 0.65));
    });
}

stage::PicturePtr mark(int rpm, bool red) {
    const QRectF bounds = ui::centred({24, 24}).translated(onDial(rpm, kRim - 8));
    return ui::shared(ui::Look("rpmMark", rpm, red), bounds, [rpm, red](QPainter& painter) {
        const bool major = rpm % kNumeral == 0;
        paintTick(painter, rpm, major ? 15 : 10, major ? 4 : 2, red ? kRedMark : ui::kWhite);
    });
}

std::string markName(int rpm) {
    return "rpm_" + std::to_string(rpm);
}

std::string numeralName(int rpm) {
    return "rpm" + std::to_string(rpm / kNumeral);
}

}  // namespace

void addDialMarks(stage::Node& dashboard) {
    dashboard.add<stage::Flipbook>("rpmReflections", kMarks, reflections).moveTo(kDialCentre);
    dashboard.add<stage::Flipbook>("rpmTicks", kTicks + 1, ticks).moveTo(kDialCentre);
    for (int rpm = kLowestLimit; rpm <= kTopOfDial; rpm += kMark) {
        dashboard.add<stage::Flipbook>(markName(rpm), 2, [rpm](int frame) { return mark(rpm, frame == 2); })
            .moveTo(kDialCentre);
    }
    for (int rpm = 0; rpm <= kTopOfDial; rpm += kNumeral) {
        const QRectF box = ui::centred({36, 40}).translated(kDialCentre + onDial(rpm, kNumeralRadius));
        dashboard.add<stage::Text>(numeralName(rpm), box, ui::boldStyle(29).centred(), QString::number(rpm / kNumeral));
    }
}

void initRPMDisplay(const stage::Node& dashboard, double maxRPM) {
    if (maxRPM < kLowestLimit) return;
    const double limit = std::min<double>(maxRPM, kTopOfDial);

    dashboard["rpmReflections"].gotoFrame(1 + qCeil((limit - kLowestLimit) / kMark));
    for (int n = 0; n < kTicks && tickFromTop(n) >= limit; ++n) dashboard["rpmTicks"].nextFrame();
    for (int rpm = kTopOfDial; rpm >= limit; rpm -= kMark) {
        dashboard[markName(rpm)].gotoFrame(2);
        if (rpm % kNumeral != 0) continue;
        auto& numeral = static_cast<stage::Text&>(dashboard[numeralName(rpm)]);
        numeral.setStyle(numeral.style().coloured(kRedNumeral));
    }
}

}  // namespace racing
