#pragma once

#include <QOpenGLShaderProgram>

#include "stage/opengl/gl_texture.h"
#include "stage/render/draw_list.h"

namespace stage {

/// Paints blits with OpenGL into the current context's frame buffer. Of the blend modes it knows Plus, Screen and
/// Multiply; any other is painted as plain cover.
class GlBlitter : private QOpenGLFunctions {
public:
    GlBlitter();

    /// False if the driver refused the shaders.
    bool working() const { return program_.isLinked(); }
    /// Starts a frame of `size` pixels, all black.
    void begin(QSize size);
    /// `texture` holds the pixels of the blit's raster.
    void paint(const Blit& blit, GlTexture& texture);

private:
    void setBlend(QPainter::CompositionMode mode);

    QOpenGLShaderProgram program_;
    QSize size_;
};

}  // namespace stage
