/*
 * Creates, fills and copies textures on the graphics side, and pairs one with a stencil as a place
 * to draw to. Everything here needs a current GL context on the calling thread. The constructor,
 * Write and CopyFrom leave their texture bound to GL_TEXTURE_2D, so a caller that relies on that
 * binding must set it again.
 */
#include "Engine/Render/GpuTexture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace Engine {

GpuTexture::GpuTexture(Vector2Int size, int levels) : _size(size) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // Checked before a GL name exists, because the destructor does not run for a constructor that
    // throws. With a driver limit of 4096, 5000 x 10 is refused, as is a side of 0.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > std::min(largest, Texture2D::LargestSide)) {
        throw std::invalid_argument(fmt::format("Cannot draw with {} x {} pixels", size.x, size.y));
    }
    ++_writes;
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    // The storage is fixed from here on. Each level has to be filled by its own Write; nothing
    // here derives the smaller ones from the first.
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuTexture::~GpuTexture() {
    ++_writes;
    glDeleteTextures(1, &_name);
}

void GpuTexture::Write(Texture2D picture, Vector2Int corner, int level, bool premultiplied) {
    // The picture is this call's own copy, so it can be changed in place. An empty span skips the
    // loop for pixels that are premultiplied already.
    for (Pixel& pixel : premultiplied ? std::span<Pixel>() : picture.Pixels()) {
        pixel = pixel.Premultiplied();
    }
    ++_writes;
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, picture.Width(), picture.Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, picture.Pixels().data());
}

void GpuTexture::CopyFrom(const GpuTexture& other) {
    if (other._size.x > _size.x || other._size.y > _size.y) {
        throw std::invalid_argument("A texture does not fit in a smaller one");
    }
    // Only the read binding changes, and it is put back: a frame may be under way.
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, other._name, 0);
    ++_writes;
    glBindTexture(GL_TEXTURE_2D, _name);
    // Copies from the read framebuffer, which is why the other texture was attached to it. Pixels
    // beyond the other's size keep what they held.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, other._size.x, other._size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    glDeleteFramebuffers(1, &framebuffer);
}

RenderTarget::RenderTarget(Vector2Int size) : _color(size) {
    glGenRenderbuffers(1, &_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
    glGenFramebuffers(1, &_framebuffer);
    // The new framebuffer stays bound for both drawing and reading when the constructor returns.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color.Name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
}

// The colour texture is a member, so it is deleted after this body, once the framebuffer is gone.
RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_stencil);
}

}  // namespace Engine
