/*
 * Turns shape text into curves in the units of a view. trace() splits the text at semicolons, and
 * traceOne() places each shape through the frame and simplifies it.
 */
#include "cars/blueprint/frame.h"

#include "cars/view.h"

namespace cars {
namespace {

Line traceOne(const Frame& frame, QStringView text, Ends ends) {
    Keys keys = parseKeys(text);
    // Too few points give an empty line, which trace() leaves out.
    if (keys.size() < 2) return {};
    if (text.contains(u"oval"))
        return oval(frame.place(keys[0].x, keys[0].y), keys[1].x * frame.mm, keys[1].y * frame.mm);

    const bool halved = frame.symmetric && keys[0].x == 0;
    if (halved && ends == Ends::Open) keys[0].radius = kFlow;
    Keys placed;
    for (const Key& key : keys) {
        const Point at = frame.place(key.x, key.y);
        const double radius = key.radius > 0 ? key.radius * frame.mm : key.radius;
        placed.push_back({at.x(), at.y(), radius});
        // Mirrored points go in front, so the order stays continuous: x = 0, 5, 8 becomes -8, -5,
        // 0, 5, 8 about the centre. A point on the centre line is not doubled.
        if (halved && key.x != 0) placed.insert(placed.begin(), {2 * kCentreX - at.x(), at.y(), radius});
    }
    constexpr double kUnseen = 0.04;
    return simplified(ends == Ends::Closed ? closedCurve(placed) : openCurve(placed), kUnseen);
}

}  // namespace

Lines Frame::trace(QStringView text, Ends ends) const {
    Lines lines;
    for (const QStringView source : text.split(u';', Qt::SkipEmptyParts)) {
        const Line line = traceOne(*this, source, ends);
        if (line.isEmpty()) continue;
        lines << line;
        if (symmetric && line.boundingRect().left() > kCentreX) lines << mirrored(line, kCentreX);
    }
    return lines;
}

// View y grows downwards, hence the minus.
Frame frameAt(Point origin, double mm, double direction, bool symmetric) {
    return {[=](double x, double y) { return origin + mm * Point(direction * x, -y); }, mm, symmetric};
}

}  // namespace cars
