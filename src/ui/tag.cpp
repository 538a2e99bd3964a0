/*
 * Makes flat labels and round badges, both with ink picked to stand out from their colour. A tag
 * sizes its lettering from its height and centres the icon and text as one group; a badge is a
 * disc with an icon, returned so that the caller can show or hide it.
 */
#include "ui/tag.h"

#include "ui/paint.h"

namespace ui {

namespace {

QColor readableOn(const QColor& colour) {
    // Pure yellow has a grey value of 215 and gets dark ink; pure red has 87 and gets white.
    return qGray(colour.rgb()) > 150 ? kInk : kWhite;
}

}  // namespace

Tag::Tag(std::string name, const TagSpec& spec) : Node(std::move(name)) {
    const QRectF box = centred(spec.box.size());
    const QColor ink = readableOn(spec.colour);
    moveTo(spec.box.center()).setBounds(box);
    setPicture(shared(
        Look("tag", spec.colour), grown(box, box.height() * kLean), [box, colour = spec.colour](QPainter& painter) {
            painter.fillPath(slab(box, 3),
                             downwards(box, {{0, mix(colour, kWhite, 0.2)}, {1, mix(colour, kInk, 0.1)}}));
        }));

    // The first limit rules up to a height of about 27 and the second above it, so tall tags do
    // not get oversized letters: 22 gives 17.6 and 44 gives 27.84.
    const auto style = headingStyle(std::min(box.height() * 0.8, 12 + box.height() * 0.36), ink).centred();
    QRectF room = box.adjusted(4, 0, -4, 0);
    if (spec.icon) {
        // The 8 is a gap of 4 after the icon and 4 of slack for the text. A group too wide for the
        // tag is held to the room.
        const double width = std::min(room.width(), style.size + 8 + textWidth(spec.text, style));
        room = centred({width, box.height()});
        add<Icon>("", IconSpec{.icon = spec.icon,
                               .centre = {room.left() + style.size / 2, 0},
                               .size = style.size * 0.9,
                               .colour = ink});
        room.setLeft(room.left() + style.size + 4);
    }
    label_ = &add<stage::Text>("label", room, style, spec.text);
}

stage::Node& addBadge(stage::Node& parent, QPointF centre, const IconName& icon, const QColor& colour) {
    auto& badge = parent.addPicture(shared(Look("badge", colour), centred({26, 26}), [colour](QPainter& painter) {
        painter.setPen(QPen(kInk, 2));
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(), 11.5, 11.5);
    }));
    badge.add<Icon>("", IconSpec{.icon = icon, .size = 16, .colour = readableOn(colour)});
    return badge.moveTo(centre);
}

}  // namespace ui
