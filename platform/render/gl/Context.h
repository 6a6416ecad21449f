#pragma once

#include "platform/render/TriangleList.h"
#include "platform/render/gl/Gl.h"

#include <vector>

namespace Platform::Gl {

/// The window calls this when it has made or dropped the context.
void ContextChanged();

/// Something to draw into other than the window: colour, depth and stencil.
class Framebuffer {
public:
    /// Takes fewer samples when the device has no more.
    Framebuffer(Vec2i size, int samples);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    bool Matches(Vec2i size, int samples) const;
    void Bind() const;
    void CopyToWindow() const;

    /// Bottom row first.
    std::vector<Rgba> Read() const;

private:
    void CopyTo(GLuint target) const;

    int _context = ContextNumber();
    Vec2i _size;
    int _samples;
    GLuint _name = 0;
    GLuint _attachments[2] = {};
};

} // namespace Platform::Gl
