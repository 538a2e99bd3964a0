/*
 * Draws a number plate, or the empty mounts where one would go, depending on the frame. The
 * picture supplies the metal and the bolt holes, and a text child on top supplies the lettering,
 * which is visible only on the registered frame.
 */
#include "cars/assembly/part_nodes.h"
#include "stage/text.h"

namespace cars {
namespace {

// Centred on the origin, so moving the node places the middle of the plate.
constexpr QRectF kPlate(-44, -19, 88, 38);
constexpr int kRegistered = 2;

// Shared by both pictures, so the holes stay in the same place when a plate is fitted: 27 units
// either side of the middle, at y -14.5.
Path boltHoles() {
    Path holes;
    for (const double x : {-27.0, 27.0}) holes.addPath(disc({x, kPlate.top() + 4.5}, 1.3));
    return holes;
}

stage::PicturePtr blankPlate() {
    Sketch sketch;
    sketch.add(box(kPlate.adjusted(-2, -2, 2, 3), 5), black(0.7));
    sketch.add(box(kPlate, 3), downward(kPlate, {{0, rgb(0xc9ced4)}, {0.3, rgb(0xf7f8fa)}, {1, rgb(0xdfe3e7)}}))
        .with(box({kPlate.topLeft(), QSizeF(kPlate.width(), 8)}), rgb(0x2c4fa8))
        .with(box(kPlate.adjusted(1.5, 1.5, -1.5, -1.5), 2), rgb(0x39455a, 0.6), 0.8)
        .with(boltHoles(), rgb(0xd5dae0));
    return sketch.picture();
}

stage::PicturePtr bareMounts() {
    Sketch sketch;
    // Drawn first and 0.8 lower, so a light rim shows beneath each dark hole.
    sketch.add(boltHoles().translated(0, 0.8), white(0.3), 1);
    sketch.add(boltHoles(), black(0.8));
    return sketch.picture();
}

class Plate final : public stage::Node {
public:
    explicit Plate(View view) : Node("plate"), view_(view) {
        const stage::TextStyle lettering{.family = "Bebas Neue",
                                         .size = 29,
                                         .bold = true,
                                         .colour = QColor(0x161c33),
                                         .align = Qt::AlignCenter,
                                         .tracking = 0.6};
        // The text starts 8 units down, just below the coloured band. It is hidden because a new
        // plate begins on frame 1.
        add<stage::Text>("plateText", kPlate.adjusted(5, 8, -5, -1), lettering).hide();
        setFrameCount(kRegistered);
    }

    stage::PicturePtr picture() const override {
        // Drawn once, on first use, and shared by all plates.
        static const stage::PicturePtr plate = blankPlate();
        static const stage::PicturePtr mounts = bareMounts();
        if (frame() == kRegistered) return plate;
        // At the front, a car without a plate shows nothing at all.
        return view_ == View::Rear ? mounts : nullptr;
    }

protected:
    void showFrame(int frame) override { (*this)["plateText"].setVisible(frame == kRegistered); }

private:
    View view_;
};

}  // namespace

std::unique_ptr<stage::Node> makePlate(View view) {
    return std::make_unique<Plate>(view);
}

}  // namespace cars
