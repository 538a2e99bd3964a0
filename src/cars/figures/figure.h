#pragma once

#include "career/records/character_record.h"
#include "career/view.h"
#include "stage/node.h"

namespace cars {

/// A person, drawn from the features `body`, `nose`, `eyes`, `eyebrows`, `hair`, `beard`, `mouth`, `glasses`, `shirt`,
/// `hat` and `acc`, as far as the view shows them. The origin lies in the middle of the head, level with the eyes; in
/// the side view the figure faces right.
class Figure : public stage::Node {
public:
    /// From crown to chin.
    static constexpr double kHeadHeight = 200;
    /// Holds every hairstyle and hat, down to the chest. A seated figure goes on to the waist.
    static constexpr QRectF kBox{-160, -165, 320, 427};

    /// Shows the person's gender, variants and colours. A variant out of range is held to those there are.
    void dress(const career::Looks& looks);

protected:
    /// The female figure is the frame after `maleFrame`; frames before it show nobody.
    Figure(std::string name, career::View view, int maleFrame);
    void showFrame(int frame) override;

private:
    void cutHair(bool capped);
    void colour(std::string_view child, const career::Swatch& swatch);

    career::View view_;
    int maleFrame_;
};

/// A portrait, for screens and pop-ups: frame 1 is the man, frame 2 the woman.
class Bust : public Figure {
public:
    explicit Bust(std::string name, const career::Looks& looks = {});

    /// Scales and moves the portrait to stand on the bottom edge of `area`, as large as fits.
    Bust& standIn(const QRectF& area);
};

/// The child `driver` of a car's seat: frame 1 is the empty seat, which costs nothing, 2 the man and 3 the woman.
class SeatedFigure : public Figure {
public:
    explicit SeatedFigure(career::View view);

    /// Puts the middle of the head on `head` and makes the head that high, both in the seat's coordinates.
    SeatedFigure& sitAt(QPointF head, double headHeight);
};

}  // namespace cars
