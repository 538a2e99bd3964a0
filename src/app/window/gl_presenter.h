#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include "app/window/presenter.h"
#include "stage/opengl/gl_renderer.h"

namespace app {

/// Leaves the sprites to the graphics card, and shows each picture in step with the display.
class GlPresenter final : public Presenter {
public:
    explicit GlPresenter(QWindow& window) : window_(window) {}
    ~GlPresenter() override;

    /// False, with the window left as it was, where OpenGL is missing, broken, or emulated against our wish.
    bool start(bool evenEmulated);
    void present(stage::Stage& stage, Extent extent) override;

private:
    bool emulated() const;

    QWindow& window_;
    /// Stands in for the window before it is shown and after it is closed.
    QOffscreenSurface backstage_;
    QOpenGLContext context_;
    std::optional<stage::GlRenderer> renderer_;
};

}  // namespace app
