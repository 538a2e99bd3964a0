#pragma once

#include <vector>

#include <QColor>

namespace cars {

/// A bar with round ends, repeated `count` times around a rim. Lengths are fractions of the rim's radius, angles
/// degrees.
struct Spoke {
    struct End {
        double radius = 0;
        double angle = 0;
        double width = 0;
    };

    int count = 5;
    End root;
    End tip;
    /// Every bar has a mirror image.
    bool paired = false;
    /// How far the middle bends sideways.
    double bow = 0;
};
using Spokes = std::vector<Spoke>;

enum class Lip { Coloured, Polished, Black };
enum class Cap { Small, Dome, CentreLock, Spinner, Barrel };
/// How the face catches the light: flat with crisp edges, rounded like a casting, or cut bright on top.
enum class Face { Forged, Cast, Machined };

struct RimDesign {
    Spokes spokes{};
    /// Cut out of the face.
    Spokes windows{};
    /// Laid on top of the face.
    Spokes ribs{};
    /// The radius of the solid centre; 1 makes a disc wheel.
    double hub = 0.27;
    /// The width of the lip.
    double dish = 0.07;
    Lip lip = Lip::Coloured;
    Face face = Face::Forged;
    /// Positive where the face sinks towards the hub, negative where it bulges.
    double concavity = 0.2;
    int rivets = 0;
    Cap cap = Cap::Small;
    /// The radius of a ring that ties the spokes together; 0 for none.
    double ring = 0;
};

/// A factory wheel, counted from 0; held to the designs there are.
const RimDesign& stockRimDesign(int design);
/// A rim style from 2 up.
const RimDesign& customRimDesign(int style);

struct RimColour {
    QColor colour;
    bool mirror = false;
};

/// A rim colour from 2 up.
RimColour customRimColour(int frame);

}  // namespace cars
