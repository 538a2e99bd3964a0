#pragma once

#include <QHashFunctions>

#include "cars/paint/layer.h"
#include "stage/node.h"

/// Bought-in parts that look the same on every model: wheels, brakes, seats. Each is sketched at a size of its own,
/// when it is first seen, and shared between all drawings.
namespace cars {

/// Tells one sketch from all others: its kind, and every figure that it depends on.
template <typename... Figures>
std::size_t artKey(const char* kind, const Figures&... figures) {
    return qHashMulti(0, QLatin1String(kind), static_cast<double>(figures)...);
}

/// A sketch as the three pictures of a panel. The first two are null unless a layer takes paint.
struct Art {
    stage::PicturePtr fill;
    stage::PicturePtr outline;
    stage::PicturePtr details;
};

/// The art of that key, sketched now unless it was used lately.
Art sharedArt(std::size_t key, const std::function<Sketch()>& sketch);
/// Frees all of it. What is still on show is sketched again.
void forgetSharedArt();

/// A node that asks for its picture whenever it is painted.
class LivePicture : public stage::Node {
public:
    LivePicture(std::string name, std::function<stage::PicturePtr()> source, int frames = 1);

    stage::PicturePtr picture() const override { return source_(); }

private:
    std::function<stage::PicturePtr()> source_;
};

/// A part whose frames are its variants. With a stock paint it is a panel, and holds `fill` and `outline`.
class Fitting : public stage::Node {
public:
    struct Spec {
        std::size_t key = 0;
        int variants = 1;
        std::function<Sketch(int variant)> sketch;
        /// From the sketch's units to the node's.
        double scale = 1;
        std::optional<QColor> stockPaint{};
    };

    Fitting(std::string name, Spec spec);

protected:
    /// Adds a child that shows one picture of the variant.
    stage::Node& addLayer(std::string name, stage::PicturePtr Art::*layer);

private:
    Spec spec_;
};

}  // namespace cars
