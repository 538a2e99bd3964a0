#include "app/window/gl_presenter.h"

namespace app {

GlPresenter::~GlPresenter() {
    if (renderer_) context_.makeCurrent(&backstage_);
}

bool GlPresenter::start(bool evenEmulated) {
    if (!context_.create()) return false;
    backstage_.setFormat(context_.format());
    backstage_.create();
    if (!context_.makeCurrent(&backstage_) || (emulated() && !evenEmulated)) return false;
    if (!renderer_.emplace().working()) return false;
    window_.setSurfaceType(QSurface::OpenGLSurface);
    return true;
}

bool GlPresenter::emulated() const {
    const QByteArray name(reinterpret_cast<const char*>(context_.functions()->glGetString(GL_RENDERER)));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                               [&](const char* emulator) { return name.contains(emulator); });
}

void GlPresenter::present(stage::Stage& stage, Extent extent) {
    if (!context_.makeCurrent(&window_)) return;
    if (!renderer_->update(stage) && extent == Extent::Changes) return;
    renderer_->paint();
    context_.swapBuffers(&window_);
}

}  // namespace app
