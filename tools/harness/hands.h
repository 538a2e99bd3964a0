#pragma once

#include "harness/rig.h"

namespace harness {

/// A player's fingers. They reach pieces by path, but only through the stage's input, and fail where a player would.
class Hands {
public:
    explicit Hands(Rig& rig) : rig_(rig) {}

    void tap(const QString& piece);
    /// Taps `by` from the middle of the piece, which must be the top-most piece there.
    void tap(const QString& piece, QPointF by);
    /// Taps once more where the last tap was, on whatever lies there now: the second tap of a double tap.
    void tapAgain();
    void press(const QString& piece);
    void release(const QString& piece);
    /// Moves the finger that holds the piece.
    void drag(const QString& piece, QPointF by);
    void swipe(const QString& piece, QPointF by);
    /// Taps along a carousel until its button has been tapped itself.
    void choose(const QString& button);
    void slide(const QString& slider, double value);
    void type(const QString& field, const QString& text);
    void pinch(const QString& piece, double factor);
    void turn(const QString& piece, double degrees);
    void key(QKeyCombination combination, bool down);

    /// Forgets what is held: the game has ended.
    void letGo() { held_.clear(); }

private:
    struct Finger {
        int id = 0;
        QPointF position;
        stage::Ref<const stage::Node> piece;
    };

    stage::Input& input() const { return rig_.stage().input(); }
    stage::Node& find(const QString& piece) const;
    QPointF middleOf(const QString& piece) const;
    Finger& holding(const QString& piece);
    Finger pressOn(const stage::Node& piece);
    Finger pressAt(QPointF point, const stage::Node* piece);
    void tapWith(const Finger& finger);
    void move(Finger& finger, QPointF by);
    void lift(const Finger& finger);

    Rig& rig_;
    std::map<QString, Finger> held_;
    std::optional<QPointF> lastTap_;
};

}  // namespace harness
