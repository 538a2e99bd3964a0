/*
 * Draws the parts of level and upright sliders, all lying along x and in screen units. A track or
 * rail depends on the length and a knob or thumb on the colour; the fill depends on both. Value 0
 * is at x = 0 and the far end at x = `length`, which is where a knob's centre comes to rest.
 */
#include "ui/slider_art.h"

#include "ui/paint.h"

namespace ui {

namespace {

constexpr int kTickGaps = 8;

QLinearGradient chrome(const QRectF& box) {
    // The stops at 0.5 and 0.52 nearly meet, which makes a hard line across the middle, as on
    // polished metal.
    return downwards(box, {{0, kWhite}, {0.5, QColor(0xCFD5F5)}, {0.52, QColor(0xA3ACDB)}, {1, QColor(0xC9D0F2)}});
}

}  // namespace

stage::PicturePtr trackPicture(double length) {
    // The bounds reach down to 16 to take in the ticks, which end at 15 plus half the pen's width.
    return shared(Look("track"), {-8, -8, length + 16, 24}, [length](QPainter& painter) {
        paintWell(painter, {-5, -7, length + 10, 14});
        painter.setPen(QPen(kSlate, 1.2));
        // Eight gaps need nine ticks, hence `<=`. At length 200 they stand 25 apart.
        for (int tick = 0; tick <= kTickGaps; ++tick) {
            const double x = length * tick / kTickGaps;
            painter.drawLine(QLineF(x, 11, x, 15));
        }
    });
}

stage::PicturePtr trackFillPicture(double length, const QColor& colour) {
    // Drawn at full length whatever the value is; the slider clips it at the knob, so a move needs
    // no new picture.
    const QRectF bar(-2, -4, length + 2, 8);
    return shared(Look("track fill", colour), grown(bar, 1), [=](QPainter& painter) {
        painter.fillPath(slab(bar, 2), across(bar, {{0, mix(colour, kInk, 0.5)}, {0.6, colour}}));
    });
}

stage::PicturePtr knobPicture(const QColor& colour) {
    return shared(Look("knob", colour), centred({80, 44}), [colour](QPainter& painter) {
        const QRectF knob = centred(kKnobSize);
        paintGlow(painter, {}, {40, 22}, faded(colour, 0.6));
        painter.fillPath(slab(knob.translated(-1, 3), 4), faded(kInk, 0.7));
        painter.setPen(kWhite);
        painter.setBrush(chrome(knob));
        painter.drawPath(slab(knob, 4));
        painter.fillPath(slab(centred({5, 16}), 1), mix(colour, kInk, 0.15));
    });
}

stage::PicturePtr railPicture(double length) {
    // Half a thumb is added at both ends, so that the thumb still lies on the rail at 0 and at the
    // full length. For 200 it runs from -28 to 228.
    const QRectF rail(-kThumbSize.width() / 2, -6, length + kThumbSize.width(), 12);
    return shared(Look("rail"), grown(rail, 1), [rail](QPainter& painter) {
        painter.setPen(QPen(mix(kSteel, kSlate, 0.5), 1.2));
        painter.setBrush(kInk);
        painter.drawRoundedRect(rail, 6, 6);
    });
}

stage::PicturePtr thumbPicture(const QColor& colour) {
    return shared(Look("thumb", colour), centred({100, 56}), [colour](QPainter& painter) {
        const QRectF thumb = centred(kThumbSize);
        paintGlow(painter, {}, {50, 28}, faded(colour, 0.7));
        painter.setPen(kWhite);
        painter.setBrush(chrome(thumb));
        painter.drawRoundedRect(thumb, 6, 6);
        painter.setPen(roundPen(mix(colour, kInk, 0.4), 2.5));
        for (const double x : {-7, 0, 7}) painter.drawLine(QLineF(x, -6, x, 6));
    });
}

}  // namespace ui
