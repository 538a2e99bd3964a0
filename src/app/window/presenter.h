#pragma once

#include <memory>

#include <QWindow>

#include "stage/stage.h"

namespace app {

/// Puts a stage's picture into a window, pixel for pixel.
class Presenter {
public:
    enum class Extent {
        Changes,  ///< what has changed on the stage since the last time, which may be nothing
        All,      ///< for a window that has lost its content
    };

    virtual ~Presenter() = default;
    virtual void present(stage::Stage& stage, Extent extent) = 0;
};

enum class Graphics {
    Automatic,  ///< OpenGL on a graphics card, else software
    OpenGl,     ///< OpenGL even where the processor emulates it; software only where there is none
    Software,
};

/// Sets up `window`, which has not been shown yet and must outlive the presenter.
std::unique_ptr<Presenter> makePresenter(QWindow& window, Graphics graphics);

}  // namespace app
