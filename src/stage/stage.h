#pragma once

#include <QRegion>

#include "stage/clock.h"
#include "stage/input.h"
#include "stage/node.h"
#include "stage/quality.h"

namespace stage {

class Animator;
class Renderer;

inline constexpr double kWidth = 960;
inline constexpr double kHeight = 640;
inline constexpr QRectF kArea{0, 0, kWidth, kHeight};

enum class ScaleMode {
    ShowAll,   ///< the whole design stage, scaled evenly and letterboxed
    Unscaled,  ///< one unit a device pixel, from the top-left corner
};

/// Fits `size` evenly into the middle of `viewport`.
QTransform letterbox(QSizeF size, QSize viewport);

/// The root of the display tree, with the clock that moves it, the input that touches it and the picture it makes.
class Stage final : public Node {
public:
    Stage();
    ~Stage() override;

    Clock& clock() { return clock_; }
    Input& input() { return input_; }

    /// Lets time pass: timers, frames and tweens.
    void advance(base::Millis span);
    /// Whether a tween is running, so that the display should be refreshed at its own rate.
    bool animating() const;
    /// Runs `action` once the running handler has returned.
    void defer(std::function<void()> action);
    /// Runs what was deferred and destroys what was removed. The stage does so after each of its own events; whoever
    /// calls into the game from elsewhere does so afterwards.
    void settle();

    /// The size of the display in device pixels.
    QSize viewport() const { return viewport_; }
    void setViewport(QSize pixels);
    void setScaleMode(ScaleMode mode);
    /// In stage units: the design size, or the viewport while unscaled.
    QSizeF size() const;
    /// From stage units to device pixels.
    QTransform viewTransform() const;
    /// The viewport or the scale mode changed.
    base::Signal<> resized;

    Quality quality() const { return quality_; }
    void setQuality(Quality quality);

    /// What lies beneath the whole tree, in device pixels, whatever the scale mode. The sprite layer lives here.
    Node& underlay() { return *underlay_; }
    /// Leaves the underlay to a graphics card: the picture is then transparent wherever the tree draws nothing.
    void setUnderlayPainted(bool painted);

    bool needsPaint() const { return dirty_; }
    /// Brings `image` up to date and returns what changed in it: nothing, and no work, while the stage is still.
    QRegion paint();
    const QImage& image() const;
    /// How many paints have changed a pixel.
    std::int64_t repaints() const { return repaints_; }
    /// The tree as it would be painted now, at `scale` pixels a stage unit, over `background`.
    QImage capture(double scale = 1, const QColor& background = Qt::white) const;

private:
    friend class Node;

    Clock clock_;
    Input input_{*this};
    std::unique_ptr<Animator> animator_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Node> underlay_;
    std::vector<std::function<void()>> deferred_;
    std::vector<std::unique_ptr<Node>> removed_;
    QSize viewport_ = kArea.size().toSize();
    ScaleMode scaleMode_ = ScaleMode::ShowAll;
    Quality quality_ = Quality::High;
    std::int64_t repaints_ = 0;
    bool underlayPainted_ = true;
    bool dirty_ = true;
    bool settling_ = false;
};

}  // namespace stage
