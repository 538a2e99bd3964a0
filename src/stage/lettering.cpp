/*
 * Turns a string into glyph outlines placed in a box, then paints them with an optional glow and
 * shadow. The constructor does all the measuring: `Block` breaks the text into lines at a fixed
 * layout size, `arrange` measures them for a scale, and a style that shrinks lowers that scale to
 * make the text fit. `outlines` reads the lines that `arrange` left, so it must come after it.
 * Painting only draws the stored path.
 */
#include "stage/lettering.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtMath>

namespace stage {
namespace {

constexpr double kUnbounded = 1e6;
constexpr double kShrinkStep = 0.94;
constexpr double kSmallestShare = 0.3;
constexpr double kGlowShare = 0.22;
constexpr int kGlowPasses = 4;

/// Lines of text at the layout size. Its height runs from the first line's capitals to the last baseline.
class Block {
public:
    Block(QString text, const TextStyle& style) : style_(style) {
        const QFont font = style.font();
        const QFontMetricsF metrics(font);
        capHeight_ = -metrics.tightBoundingRect("H").top();
        lineHeight_ = metrics.lineSpacing() * style.leading;

        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        // `QTextLayout` breaks a line at a line separator, not at a newline character.
        layout_.setText(text.replace('\r', '\n').replace('\n', QChar::LineSeparator));
        layout_.setFont(font);
        layout_.setTextOption(option);
        layout_.setCacheEnabled(true);
    }

    /// Lays the lines out for `scale` and returns the room they take at it.
    QSizeF arrange(double scale, double boxWidth) {
        double widest = 0;
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(style_.wrap ? boxWidth / scale : kUnbounded);
            widest = std::max(widest, line.naturalTextWidth());
        }
        layout_.endLayout();
        return QSizeF(widest, capHeight_ + (layout_.lineCount() - 1) * lineHeight_) * scale;
    }

    QPainterPath outlines(double scale, const QRectF& box, double height) const {
        const double spare = box.height() - height;
        // The spare room is negative when the text is taller than the box; centred text then
        // overflows equally at both ends.
        const double top = box.top() + share(Qt::AlignVCenter, Qt::AlignBottom) * spare;
        const double slant = std::tan(qDegreesToRadians(style_.lean));
        QPainterPath all;
        // Keeps overlapping glyphs solid, where the default odd-even rule would cut holes.
        all.setFillRule(Qt::WindingFill);
        for (int i = 0; i < layout_.lineCount(); ++i) {
            const QTextLine line = layout_.lineAt(i);
            const double left =
                box.left() + share(Qt::AlignHCenter, Qt::AlignRight) * (box.width() - line.naturalTextWidth() * scale);
            // Letters lean about their middle, so that a centred text stays centred.
            const QTransform place = QTransform::fromTranslate(left, top + (capHeight_ / 2 + i * lineHeight_) * scale)
                                         .scale(scale, scale)
                                         .shear(-slant, 0)
                                         .translate(-line.naturalTextRect().left(), capHeight_ / 2 - line.ascent());
            // The transform's steps act last to first: the line's left edge and the middle of its
            // capitals go to the origin, then it is slanted, scaled and moved into the box.
            all.addPath(place.map(glyphsOf(line)));
        }
        return all;
    }

private:
    double share(Qt::AlignmentFlag middle, Qt::AlignmentFlag end) const {
        if (style_.align.testFlag(middle)) return 0.5;
        return style_.align.testFlag(end) ? 1 : 0;
    }

    static QPainterPath glyphsOf(const QTextLine& line) {
        QPainterPath glyphs;
        // One line can hold several runs, as when a fallback font supplies some glyphs, so each
        // run brings its own font.
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QRawFont font = run.rawFont();
            const auto indexes = run.glyphIndexes();
            const auto positions = run.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i)
                glyphs.addPath(font.pathForGlyph(indexes[i]).translated(positions[i]));
        }
        return glyphs;
    }

    const TextStyle& style_;
    QTextLayout layout_;
    double capHeight_ = 0;
    double lineHeight_ = 0;
};

}  // namespace

Lettering::Lettering(const QString& text, const QRectF& box, const TextStyle& style)
    : box_(box), colour_(style.colour), shadow_(style.shadow), shadowOffset_(style.shadowOffset), glow_(style.glow) {
    if (text.isEmpty()) return;
    Block block(style.capitals ? text.toUpper() : text, style);
    const double fullScale = style.size / TextStyle::kLayoutSize;
    double scale = fullScale;
    textSize_ = block.arrange(scale, box.width());

    if (style.shrink && style.wrap) {
        // Wrapped text is laid out again at each step, because a smaller scale lets more words
        // into a line.
        while (textSize_.height() > box.height() && scale > fullScale * kSmallestShare) {
            scale *= kShrinkStep;
            textSize_ = block.arrange(scale, box.width());
        }
    } else if (style.shrink && !box.isEmpty()) {
        // Without wrapping the breaks do not depend on the scale, so one factor is enough. Text of
        // 400 by 50 in a box of 200 by 40 gets 0.5; the 1.0 keeps small text from growing.
        const double fit =
            std::min({1.0, box.width() / std::max(textSize_.width(), 1.0), box.height() / textSize_.height()});
        scale *= fit;
        textSize_ *= fit;
    }

    outlines_ = block.outlines(scale, box, textSize_.height());
    bounds_ = outlines_.controlPointRect();
    if (shadow_.alpha() > 0) bounds_ |= bounds_.translated(shadowOffset_);
    if (glow_.alpha() > 0) glowRadius_ = scale * TextStyle::kLayoutSize * kGlowShare;
    bounds_.adjust(-glowRadius_, -glowRadius_, glowRadius_, glowRadius_);
}

void Lettering::paint(QPainter& painter) const {
    // Whatever the quality: hard-edged letters cannot be read.
    painter.setRenderHint(QPainter::Antialiasing);
    if (glowRadius_ > 0) {
        QColor faint = glow_;
        faint.setAlphaF(glow_.alphaF() * 0.4F / kGlowPasses);
        // A stroke reaches half its width to each side, so a radius of 8 gives widths 16, 12, 8
        // and 4. The passes overlap near the letters, which makes the glow fade outwards.
        for (int pass = kGlowPasses; pass > 0; --pass) {
            painter.strokePath(outlines_, QPen(faint, 2 * glowRadius_ * pass / kGlowPasses, Qt::SolidLine, Qt::RoundCap,
                                               Qt::RoundJoin));
        }
    }
    if (shadow_.alpha() > 0) painter.fillPath(outlines_.translated(shadowOffset_), shadow_);
    painter.fillPath(outlines_, colour_);
}

}  // namespace stage
