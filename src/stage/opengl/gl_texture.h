#pragma once

#include <QImage>
#include <QOpenGLFunctions>

namespace stage {

/// A 32-bit image on the graphics card, its bytes in the order they have in memory. The context that it was made in
/// must be current for as long as it is used, and when it goes.
class GlTexture : private QOpenGLFunctions {
public:
    explicit GlTexture(const QImage& image);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    /// Takes `area` anew from `image`, which may have changed its size.
    void update(const QImage& image, const QRegion& area);
    void bind(bool smooth);

private:
    void upload(const QImage& image);

    GLuint id_ = 0;
    QSize size_;
};

}  // namespace stage
