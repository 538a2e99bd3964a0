#pragma once

#include <memory>
#include <string>

#include "stage/node.h"

namespace cars {

inline constexpr int kRimStyles = 30;
inline constexpr int kRimColours = 16;
inline constexpr int kStockRimDesigns = 20;
inline constexpr int kSideTyres = 9;
inline constexpr int kTyreWidths = 5;

/// The stock wheel of a model, in the units of the view that shows it.
struct WheelFit {
    double tyreRadius = 58;
    double rimRadius = 45;
    /// Which of the `kStockRimDesigns` factory wheels is rim style 1, counted from 0.
    int stockDesign = 0;
    /// Rim colour 1.
    QColor stockColour{0xcc, 0xd2, 0xd9};
    bool offroad = false;
};

enum class Axle { Front, Rear };

/// Puts one wheel on top of a side view's children: its springs, rotor, caliper, tyre and rim, named for the axle.
/// If the view has that axle's lining already, the spring ends `archRadius` above the hub and follows the lining.
void addWheel(stage::Node& view, Axle axle, QPointF hub, const WheelFit& fit, double archRadius);

/// A rim and a tyre about their centre, for a spare wheel.
std::unique_ptr<stage::Node> makeRim(std::string name, const WheelFit& fit);
std::unique_ptr<stage::Node> makeSideTyre(std::string name, const WheelFit& fit);

enum class Flank { Left, Right };

/// A tyre seen from the front or the rear, about its centre. Its frames are widths, growing from the stock `size`.
std::unique_ptr<stage::Node> makeEndTyre(std::string name, Flank flank, QSizeF size, bool offroad);

/// The exhaust of a side view. Its origin is the centre of the stock pipe's mouth, which points left; the pipe runs
/// nine radii to the right, behind the bumper, and the longest variant stands out three radii to the left.
std::unique_ptr<stage::Node> makeSideExhaust(std::string name, double radius);
/// An outlet of a rear view, about its centre; `flank` is the half of the picture that it sits in. The largest variants
/// reach 2.1 radii sideways and 1.5 up and down.
std::unique_ptr<stage::Node> makeRearExhaust(std::string name, Flank flank, double radius);

}  // namespace cars
