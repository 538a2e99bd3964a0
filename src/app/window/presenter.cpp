#include "app/window/presenter.h"

#include "app/window/gl_presenter.h"
#include "app/window/software_presenter.h"
#include "base/log.h"

namespace app {

std::unique_ptr<Presenter> makePresenter(QWindow& window, Graphics graphics) {
    if (graphics != Graphics::Software) {
        auto presenter = std::make_unique<GlPresenter>(window);
        if (presenter->start(graphics == Graphics::OpenGl)) {
            qCDebug(trace) << "Painting with OpenGL";
            return presenter;
        }
        if (graphics == Graphics::OpenGl) qCWarning(trace) << "OpenGL does not work here.";
    }
    qCDebug(trace) << "Painting in software";
    return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace app
