/*
 * Plays a user's hands on the stage: taps, drags, swipes, typing, pinches and keys, sent as input
 * events to pieces found by path. Gestures are built from pressAt, move and lift, which pass on a
 * finger's id and position and let the rig settle after each. A press is refused with a failure
 * that names the reason when the piece cannot be touched. Fingers that stay down are kept in
 * `held_` between press and release; the other gestures lift theirs before they return.
 */
#include "harness/hands.h"

#include "harness/failure.h"
#include "harness/pieces.h"
#include "ui/choice.h"
#include "ui/slider.h"

namespace harness {
namespace {

/// The longest move that a finger reports at once.
constexpr double kStride = 6;
// How long choose() waits after each tap, for the row to slide.
constexpr base::Millis kSlideTime = 1050ms;

// Explains a piece already found to have no touch point. The tests run from the plainest cause to
// the least, and each relies on those before it: the area is worth asking about once the piece is
// shown, a cover once it is on the stage.
QString whyUntouchable(const stage::Node& piece) {
    if (!piece.shown()) return "it hidden";
    const QRectF area = piece.stageBounds() & QRectF(QPointF(), piece.stage()->size());
    if (area.isEmpty()) return "it off the stage";
    if (const stage::Node* hider = hiderOf(piece, touchArea(piece).center())) return "it under " + pathOf(*hider);
    const stage::Node* cover = piece.stage()->input().nodeAt(area.center());
    return cover ? "it covered by " + pathOf(*cover) : "that it takes no touches";
}

/// The touchable button of a row that lies nearest to `wanted`.
const stage::Node& nearestInReach(const ui::Choice& row, const stage::Node& wanted) {
    std::vector<const stage::Node*> options;
    options.reserve(static_cast<std::size_t>(row.count()));
    for (int index = 0; index < row.count(); ++index) options.push_back(&row.option(index));
    // The sort is stable, so of two buttons equally far away the earlier one in the row wins.
    std::ranges::stable_sort(options, {},
                             [&wanted](const stage::Node* option) { return std::abs(option->x() - wanted.x()); });
    const auto found =
        std::ranges::find_if(options, [](const stage::Node* option) { return touchPoint(*option).has_value(); });
    // With nothing in reach the wanted button itself goes back, and pressing it then fails with
    // the reason.
    return found == options.end() ? wanted : **found;
}

}  // namespace

void Hands::tap(const QString& piece) {
    tapWith(pressOn(find(piece)));
}

// Taps at an offset from the middle of the piece. What lies at that point must be the piece or
// something it holds, or the tap would land on a stranger.
void Hands::tap(const QString& piece, QPointF by) {
    const stage::Node& found = find(piece);
    const QPointF point = found.stageBounds().center() + by;
    const stage::Node* hit = found.shown() ? input().nodeAt(point) : nullptr;
    if (!hit || !found.holds(*hit)) {
        throw Failure("to touch " + pathOf(found) + " there", hit ? "it covered by " + pathOf(*hit) : "nothing");
    }
    tapWith(pressAt(point, &found));
}

void Hands::tapAgain() {
    if (!lastTap_) throw Failure("a tap before", "none");
    // Goes to the same point whatever lies there now, so no piece is tied to this finger.
    tapWith(pressAt(*lastTap_, nullptr));
}

void Hands::tapWith(const Finger& finger) {
    lastTap_ = finger.position;
    lift(finger);
}

void Hands::press(const QString& piece) {
    if (held_.contains(piece)) throw Failure("no finger on " + piece, "one");
    const Finger finger = pressOn(find(piece));
    held_[piece] = finger;
}

void Hands::release(const QString& piece) {
    const Finger finger = holding(piece);
    // Erases by finger id and not by path, because holding() may have found the finger under
    // another path. The finger was copied above, so it outlives its entry.
    std::erase_if(held_, [&finger](const auto& held) { return held.second.id == finger.id; });
    lift(finger);
}

void Hands::drag(const QString& piece, QPointF by) {
    // holding() returns a reference, so the new position is kept and the next drag goes on from
    // there.
    move(holding(piece), by);
}

void Hands::swipe(const QString& piece, QPointF by) {
    Finger finger = pressOn(find(piece));
    move(finger, by);
    lift(finger);
}

// Taps its way along a row towards a button that may be out of reach. Each round taps the
// touchable button nearest to it and waits for the slide, until the one tapped is the wanted one.
// A button outside a row is simply tapped once.
void Hands::choose(const QString& button) {
    constexpr int kMostTaps = 40;
    for (int taps = 0; taps < kMostTaps; ++taps) {
        // Looked up anew each round, since the tap before may have changed the stage.
        const stage::Node& wanted = find(button);
        const auto* row = dynamic_cast<const ui::Choice*>(wanted.parent());
        const stage::Node& next = row ? nearestInReach(*row, wanted) : wanted;
        const bool arrived = &next == &wanted;
        lift(pressOn(next));
        rig_.wait(kSlideTime);
        if (arrived) return;
    }
    throw Failure(button + " to come within reach", "that it never does");
}

void Hands::slide(const QString& slider, double value) {
    const auto* found = dynamic_cast<const ui::Slider*>(&find(slider));
    if (!found) throw Failure("a slider " + slider, "another kind of piece");
    // Taking the difference of two stage points cancels the slider's own position and leaves the
    // way between the two values.
    const QPointF by = found->toStage({value, 0}) - found->toStage({found->value(), 0});
    Finger finger = pressOn(found->knob());
    // A hand never lands without a tremor, so sliding to where the knob already is still counts as sliding.
    if (by.isNull()) {
        // The tremor goes one unit down from a positive value and one unit up from any other, so
        // from 0 it moves to 1 and back.
        const QPointF tremor = found->toStage({value > 0 ? -1.0 : 1.0, 0}) - found->toStage({});
        move(finger, tremor);
        move(finger, -tremor);
    }
    move(finger, by);
    lift(finger);
}

void Hands::type(const QString& field, const QString& text) {
    tap(field);
    if (!input().focus()) throw Failure(field + " to take the keyboard", "that it does not");
    // Selects the whole field and deletes it, so that the text replaces what was there and is not
    // added to it.
    for (const QKeyCombination stroke : {Qt::ControlModifier | Qt::Key_A, QKeyCombination(Qt::Key_Backspace)}) {
        key(stroke, true);
        key(stroke, false);
    }
    // Asked again, because the key strokes may have taken the focus away.
    if (stage::KeyTarget* target = input().focus()) target->inputText(text, {});
    rig_.settle();
}

void Hands::pinch(const QString& piece, double factor) {
    input().pinch(middleOf(piece), factor);
    rig_.settle();
}

void Hands::turn(const QString& piece, double degrees) {
    input().turn(middleOf(piece), degrees);
    rig_.settle();
}

void Hands::key(QKeyCombination combination, bool down) {
    input().key({.key = combination.key(), .modifiers = combination.keyboardModifiers(), .down = down});
    rig_.settle();
}

stage::Node& Hands::find(const QString& piece) const {
    return pieceAt(rig_.stage(), piece);
}

QPointF Hands::middleOf(const QString& piece) const {
    const stage::Node& found = find(piece);
    if (!found.shown()) throw Failure(piece + " to be shown", "it hidden");
    // Falls back on the middle of the part that lies on the stage, so a shown piece can be pinched
    // or turned even where it takes no touch.
    return touchPoint(found).value_or((found.stageBounds() & QRectF(QPointF(), rig_.stage().size())).center());
}

// Finds the finger by the path it was pressed with, or else by the piece that the path leads to
// now. The path goes first, so a finger is still found when its piece has left the stage.
Hands::Finger& Hands::holding(const QString& piece) {
    auto found = held_.find(piece);
    // Another path may lead to the same piece.
    if (const stage::Node* node = findPiece(rig_.stage(), piece); node && found == held_.end())
        found = std::ranges::find(held_, node, [](const auto& held) { return held.second.piece.get(); });
    if (found == held_.end()) throw Failure("a finger on " + piece, "none");
    return found->second;
}

Hands::Finger Hands::pressOn(const stage::Node& piece) {
    const auto point = touchPoint(piece);
    if (!point) throw Failure("to touch " + pathOf(piece), whyUntouchable(piece));
    return pressAt(*point, &piece);
}

Hands::Finger Hands::pressAt(QPointF point, const stage::Node* piece) {
    // Counts up from the default id to the first that no held finger has, so several fingers can
    // be down at once.
    Finger finger{.position = point, .piece = piece};
    while (std::ranges::any_of(held_, [&finger](const auto& held) { return held.second.id == finger.id; })) ++finger.id;
    input().press(finger.id, finger.position);
    rig_.settle();
    return finger;
}

void Hands::move(Finger& finger, QPointF by) {
    const QPointF from = finger.position;
    // Splits the way into equal strides no longer than kStride: a move by 15 gives 3 strides of 5.
    // A move by nothing gives none, so no event is sent.
    const int strides = static_cast<int>(std::ceil(std::hypot(by.x(), by.y()) / kStride));
    for (int stride = 1; stride <= strides; ++stride) {
        // Reckoned from the starting point each time, so rounding does not add up over the
        // strides.
        finger.position = from + by * stride / strides;
        input().move(finger.id, finger.position);
    }
    rig_.settle();
}

// Releases at the finger's last position, which move() has kept up to date.
void Hands::lift(const Finger& finger) {
    input().release(finger.id, finger.position);
    rig_.settle();
}

}  // namespace harness
