/*
 * Owns one texture: the constructor makes it, `upload` replaces all its pixels, `update` sends
 * just the changed rectangles where it can, and `bind` selects it for drawing.
 */
#include "stage/opengl/gl_texture.h"

#include <QRegion>

namespace stage {

GlTexture::GlTexture(const QImage& image) {
    initializeOpenGLFunctions();
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    upload(image);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &id_);
}

void GlTexture::update(const QImage& image, const QRegion& area) {
    if (area.isEmpty()) return;
    glBindTexture(GL_TEXTURE_2D, id_);
    // An image beyond the driver's limit never matches `size_`, so it is always scaled and sent
    // whole; rectangles in its own pixels would miss their place in the shrunken texture.
    if (image.size() != size_ || area == QRegion(image.rect())) return upload(image);
    for (const QRect& rect : area) {
        // The copy packs the rows of the rectangle without gaps, as glTexSubImage2D expects them.
        glTexSubImage2D(GL_TEXTURE_2D, 0, rect.x(), rect.y(), rect.width(), rect.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        image.copy(rect).constBits());
    }
}

void GlTexture::bind(bool smooth) {
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, id_);
    // OpenGL's default minifying filter wants mipmaps, and there are none here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void GlTexture::upload(const QImage& image) {
    GLint longestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
    // Each side is limited by itself. The distortion does not show, because texture coordinates
    // run from 0 to 1 whatever the size.
    size_ = image.size().boundedTo({longestSide, longestSide});
    const QImage pixels = image.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size_.width(), size_.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.constBits());
}

}  // namespace stage
