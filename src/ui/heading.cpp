/*
 * Draws titles with a striped mark in front, and the captions and thin lines that separate groups
 * of controls. Marks and lines are painted relative to their own origin and then moved into place,
 * so equal ones at different places share one picture. A section is a parent node that holds its
 * caption and, if there is room, its rule.
 */
#include "ui/heading.h"

#include "ui/paint.h"

namespace ui {

Heading::Heading(std::string name, const HeadingSpec& spec) : Node(std::move(name)) {
    const QRectF box({}, spec.box.size());
    const auto style = headingStyle(spec.size);
    const double indent = spec.size * 1.08;
    moveTo(spec.box.topLeft()).setBounds(box);
    if (spec.shaded) {
        const double width = indent + textWidth(spec.text, style);
        // The pool is centred on mark and text together. Its radius of 1.1 times their width lets
        // it fade out well beyond both ends.
        addPicture(glowPicture({width * 1.1, spec.size * 1.5}, faded(kInk, 0.85))).moveTo(width / 2, box.center().y());
    }
    const QRectF vanes(0, -spec.size * 0.35, spec.size * 0.76, spec.size * 0.7);
    const auto paint = [vanes, accent = spec.accent](QPainter& painter) { paintVanes(painter, vanes, accent); };
    // The size is not in the look, but it sets the bounds, which are part of the shared key. The
    // margin of an eighth makes room for the lean of the stripes.
    addPicture(shared(Look("vanes", spec.accent), grown(vanes, spec.size / 8), paint)).setY(box.center().y());
    label_ = &add<stage::Text>("label", box.adjusted(indent, 0, 0, 0), style, spec.text);
}

stage::Node& addSection(stage::Node& parent, const QRectF& box, const QString& text, const QColor& colour) {
    auto& section = parent.add();
    const auto& caption = section.add<stage::Text>("label", box, captionStyle(13, colour), text);
    const double start = box.left() + caption.textSize().width() + 10;
    // A caption that reaches the right edge gets no rule, which would otherwise run backwards.
    if (start < box.right()) addRule(section, {start, box.center().y(), box.right(), box.center().y()});
    return section;
}

stage::Node& addRule(stage::Node& parent, const QLineF& line) {
    const QPointF reach = line.p2() - line.p1();
    const auto paint = [reach](QPainter& painter) {
        painter.strokePath(polyline({{}, reach}), QPen(faded(kSlate, 0.6), 1));
    };
    // A line may run left or up, hence normalized(). The direction still shows in where the origin
    // lies within the bounds, so the look needs no values. The margin gives a level line some
    // height.
    const QRectF bounds = grown(QRectF(QPointF(), reach).normalized(), 1);
    return parent.addPicture(shared(Look("rule"), bounds, paint)).moveTo(line.p1());
}

}  // namespace ui
