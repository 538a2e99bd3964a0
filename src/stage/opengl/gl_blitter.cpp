/*
 * Draws blits as textured quads with one shader program, working in premultiplied alpha. A frame
 * starts with `begin`, which clears the target and binds the program and the corner array; then
 * comes `paint` for each blit, bottom first, since each one blends with what is already there.
 * `paint` relies on the state that `begin` left behind: the size, the scissor test, blending and
 * the bound program.
 */
#include "stage/opengl/gl_blitter.h"

#include <bit>

#include <QMatrix4x4>

namespace stage {
namespace {

constexpr int kCornerAttribute = 0;
constexpr std::array<GLfloat, 8> kCorners{0, 0, 1, 0, 0, 1, 1, 1};

constexpr const char* kVertexShader = R"(
    attribute highp vec2 corner;
    uniform highp mat4 placement;
    varying highp vec2 texel;
    void main() {
        texel = corner;
        gl_Position = placement * vec4(corner, 0.0, 1.0);
    })";

static_assert(std::endian::native == std::endian::little, "The shader reads a QRgb as blue, green, red, alpha.");
// The texture is uploaded as GL_RGBA though its bytes start with blue, and `.bgra` puts that
// right. Colours are premultiplied, so the offset is weighted by alpha and the sum may not exceed
// it: red 0.4 plus offset 0.5 at alpha 0.5 gives 0.65, cut to 0.5.
constexpr const char* kFragmentShader = R"(
    uniform sampler2D pixels;
    uniform mediump vec3 multiplier;
    uniform mediump vec3 offset;
    uniform mediump float opacity;
    varying highp vec2 texel;
    void main() {
        mediump vec4 pixel = texture2D(pixels, texel).bgra;
        gl_FragColor = vec4(clamp(pixel.rgb * multiplier + pixel.a * offset, 0.0, pixel.a), pixel.a) * opacity;
    })";

QVector3D vectorOf(const std::array<float, 3>& channels) {
    return {channels[0], channels[1], channels[2]};
}

}  // namespace

GlBlitter::GlBlitter() {
    initializeOpenGLFunctions();
    program_.addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    program_.addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
    program_.bindAttributeLocation("corner", kCornerAttribute);
    program_.link();
}

void GlBlitter::begin(QSize size) {
    size_ = size;
    glViewport(0, 0, size.width(), size.height());
    // The scissor test also limits glClear, and the rectangle of the last blit is still set.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    program_.bind();
    program_.enableAttributeArray(kCornerAttribute);
    // OpenGL reads the corners from this memory at each draw, so they must outlive the call.
    program_.setAttributeArray(kCornerAttribute, kCorners.data(), 2);
}

void GlBlitter::paint(const Blit& blit, GlTexture& texture) {
    const QRect& source = blit.raster->rect;
    QMatrix4x4 placement;
    // Read from the right: the unit square is stretched over the raster's rectangle, moved by the
    // blit's transform, then mapped from pixels with y downwards to clip space.
    placement.ortho(QRectF(QPointF(), size_));
    placement *=
        QTransform::fromTranslate(source.x(), source.y()).scale(source.width(), source.height()) * blit.transform;

    program_.setUniformValue("placement", placement);
    program_.setUniformValue("multiplier", vectorOf(blit.colour.multiplier));
    // Offsets count in steps of 0 to 255, the shader in 0 to 1.
    program_.setUniformValue("offset", vectorOf(blit.colour.offset) / 255);
    program_.setUniformValue("opacity", static_cast<GLfloat>(blit.alpha));
    // OpenGL counts rows from the bottom.
    glScissor(blit.bounds.x(), size_.height() - 1 - blit.bounds.bottom(), blit.bounds.width(), blit.bounds.height());
    setBlend(blit.blend);
    texture.bind(blit.smooth);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, kCorners.size() / 2);
}

// The factors suit premultiplied colours on an opaque target, which the clear to alpha 1 provides.
// Multiply would otherwise need a further term, source times one minus the target's alpha, which
// is zero here.
void GlBlitter::setBlend(QPainter::CompositionMode mode) {
    switch (mode) {
        case QPainter::CompositionMode_Plus: return glBlendFunc(GL_ONE, GL_ONE);
        case QPainter::CompositionMode_Screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        case QPainter::CompositionMode_Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        default: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace stage
