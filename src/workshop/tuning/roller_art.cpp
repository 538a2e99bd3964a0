/*
 * Draws the frames of two animations, the drum under a tire and the blur over its tread. Both work
 * out their pattern from the frame number alone, so a caller animates them by stepping through the
 * frames.
 */
#include "workshop/tuning/roller_art.h"

#include <numbers>

#include "ui/paint.h"

namespace workshop {
namespace {

constexpr QRectF kDrum{-58, -5, 116, 32};
constexpr int kRibs = 8;

/// How far from one rib to the next the drum has turned.
double phaseOf(int frame) {
    // Frames 1 to 5 give 0, 0.25, 0.5, 0.75 and 1. At 1 each rib has reached the next one's place,
    // so a loop from 5 back to 2 goes on in even steps.
    return static_cast<double>(frame - 1) / (kRollFrames - 1);
}

}  // namespace

stage::PicturePtr rollerPicture(int frame) {
    const QRectF pit = kDrum.adjusted(-12, -3, 12, 3);
    return ui::shared(ui::Look("dyno roller", frame), ui::grown(pit, 2), [frame, pit](QPainter& painter) {
        painter.setPen(QPen(ui::kSlate, 1.5));
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(pit, 3, 3);
        painter.fillRect(QRectF(pit.left() + 2, kDrum.center().y() - 5, pit.width() - 4, 10), ui::kSlate);
        painter.fillRect(kDrum,
                         ui::downwards(kDrum, {{0, ui::kSlate}, {0.3, ui::kWhite}, {0.6, ui::kMist}, {1, ui::kNight}}));
        // The ribs are thin and dark at rest, but wider and fainter in motion, which looks like
        // blur.
        painter.setPen(
            QPen(ui::faded(ui::kInk, frame == 1 ? 0.55 : 0.3), frame == 1 ? 1.2 : 2.4, Qt::SolidLine, Qt::FlatCap));
        for (int rib = 0; rib < kRibs; ++rib) {
            // The cosine projects ribs spaced evenly round half the drum, so they crowd towards
            // its edges. At phase 0, rib 0 lies at 11 - 16 = -5, the top, and rib 4 in the middle
            // at 11.
            const double y =
                kDrum.center().y() - std::cos((rib + phaseOf(frame)) * std::numbers::pi / kRibs) * kDrum.height() / 2;
            painter.drawLine(QLineF(kDrum.left(), y, kDrum.right(), y));
        }
    });
}

stage::PicturePtr treadBlurPicture(const QRectF& tread, int frame) {
    const QRectF face = tread.adjusted(4, 4, -4, -3);
    return ui::shared(ui::Look("tread blur", frame), face, [face, frame](QPainter& painter) {
        constexpr int kStreaks = 7;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(22, 23, 28, 225));
        painter.drawRoundedRect(face, 8, 8);
        for (int streak = 1; streak < kStreaks; ++streak) {
            // Takes the values 0.08, 0.13 and 0.18 in turn, and each next frame shifts the pattern
            // by one streak.
            const double shine = 0.08 + 0.05 * ((streak + frame) % 3);
            const QRectF line(face.left() + face.width() * streak / kStreaks - 1, face.top(), 2.5, face.height() - 3);
            painter.fillRect(line, ui::faded(ui::kWhite, shine));
        }
    });
}

}  // namespace workshop
