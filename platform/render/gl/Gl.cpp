/*
 * Wraps the OpenGL work on contexts, shaders, textures and offscreen framebuffers. A number that
 * grows with each context change links them: device objects note it when they are made, and one
 * with an old number is replaced or left undeleted. BindTexture goes from a texture to its device
 * copy and uploads only when the revision differs. A Framebuffer is drawn into after Bind, then
 * resolved to one sample by CopyTo on its way to the window or to memory.
 */
#include "platform/render/Texture.h"
#include "platform/render/gl/Context.h"

namespace Platform::Gl {

/// A texture's copy on the graphics device.
struct TextureCopy {
    TextureCopy() { glGenTextures(1, &name); }

    ~TextureCopy()
    {
        if (context == ContextNumber())
            glDeleteTextures(1, &name);
    }

    int context = ContextNumber();
    GLuint name = 0;
    // Differs from the 0 that a texture starts with, so a new copy is filled at its first bind.
    int revision = -1;
};

namespace {

// Counted up both when a context is made and when it is dropped, so objects of an earlier context
// do not match a later one.
int contextNumber = 0;

void RequireBuilt(GLuint name, GLenum status, PFNGLGETSHADERIVPROC getStatus, PFNGLGETSHADERINFOLOGPROC getLog)
{
    GLint isBuilt = 0;
    getStatus(name, status, &isBuilt);
    if (isBuilt)
        return;
    char message[1024] = {};
    getLog(name, sizeof message, nullptr, message);
    throw std::runtime_error(fmt::format("A shader cannot be built: {}", message));
}

GLuint Compile(GLenum kind, std::string_view body)
{
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}", body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    RequireBuilt(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    return shader;
}

void BindWhite()
{
    static std::unique_ptr<TextureCopy> white;
    if (white && white->context == ContextNumber()) {
        glBindTexture(GL_TEXTURE_2D, white->name);
        return;
    }
    white = std::make_unique<TextureCopy>();
    const Rgba texel = Rgba::From(Color::White);
    glBindTexture(GL_TEXTURE_2D, white->name);
    // One texel is a complete mipmap chain by itself, so the default filter works without further
    // parameters.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &texel);
}

void Upload(const Texture& texture)
{
    // Rows of four-byte pixels are multiples of 4 at any width, so no padding is expected between
    // them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    const bool hasMipmaps = texture.MipmapCount() > 1;
    if (hasMipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);

    const GLint filter = texture.Filter() == ETextureFilter::POINT ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.Wrap() == ETextureWrap::REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Only the minifying filter can use mipmaps, and asking for them where there are none would
    // leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace

void ContextChanged()
{
    ++contextNumber;
}

int ContextNumber()
{
    return contextNumber;
}

bool IsSoftware()
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The name is null when no context is current, which then reads as not software.
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
}

GLuint BuildProgram(std::string_view vertexSource, std::string_view fragmentSource)
{
    const GLuint shaders[] = {Compile(GL_VERTEX_SHADER, vertexSource), Compile(GL_FRAGMENT_SHADER, fragmentSource)};
    const GLuint program = glCreateProgram();
    for (GLuint shader : shaders) {
        glAttachShader(program, shader);
        // While attached the shader is only flagged for deletion, so linking can still use it.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    // Once linked the program needs its shaders no more: detached, they are freed with their compiled code.
    for (GLuint shader : shaders)
        glDetachShader(program, shader);

    RequireBuilt(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    return program;
}

void BindTexture(const Texture* texture, int unit)
{
    // Binding and uploading act on the active unit, so it is chosen first.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture) {
        BindWhite();
        return;
    }
    std::shared_ptr<TextureCopy>& copy = texture->DeviceCopy();
    if (!copy || copy->context != ContextNumber())
        copy = std::make_shared<TextureCopy>();
    glBindTexture(GL_TEXTURE_2D, copy->name);
    // A copy at 3 and a texture at 5 lead to an upload and note 5; the next bind finds them equal.
    if (std::exchange(copy->revision, texture->Revision()) != texture->Revision())
        Upload(*texture);
}

// _samples keeps the number asked for, not the reduced one. With 8 asked and 4 possible, Matches
// still holds for 8, so a caller does not rebuild for nothing.
Framebuffer::Framebuffer(Vec2i size, int samples) : _size(size), _samples(samples)
{
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glGenFramebuffers(1, &_name);
    glGenRenderbuffers(2, _attachments);
    Bind();

    const auto attach = [&](GLuint buffer, GLenum format, GLenum point) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer);
    };
    // No alpha, like the window: samples can be resolved only into their own format.
    attach(_attachments[0], GL_RGB8, GL_COLOR_ATTACHMENT0);
    attach(_attachments[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The graphics device cannot draw {} x {} pixels", size.x, size.y));
}

Framebuffer::~Framebuffer()
{
    if (_context != ContextNumber())
        return;
    glDeleteFramebuffers(1, &_name);
    glDeleteRenderbuffers(2, _attachments);
}

bool Framebuffer::Matches(Vec2i size, int samples) const
{
    return _context == ContextNumber() && _size == size && _samples == samples;
}

void Framebuffer::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _name);
}

void Framebuffer::CopyTo(GLuint target) const
{
    // The scissor would clip the blit. It stays off afterwards, and the target stays bound for
    // reading and drawing.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _name);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

void Framebuffer::CopyToWindow() const
{
    // The window's own format is the system's choice, so the samples are resolved on the way.
    static std::unique_ptr<Framebuffer> resolved;
    if (!resolved || !resolved->Matches(_size, 0))
        resolved = std::make_unique<Framebuffer>(_size, 0);
    CopyTo(resolved->_name);
    resolved->CopyTo(0);
}

std::vector<Rgba> Framebuffer::Read() const
{
    // Its destruction on return leaves the window bound, so a caller must Bind before drawing here
    // again.
    const Framebuffer resolved(_size, 0);
    CopyTo(resolved._name);
    std::vector<Rgba> pixels(static_cast<size_t>(_size.x) * _size.y);
    // Multisampled pixels cannot be read directly, so this reads the resolved copy that CopyTo
    // left bound. The colour format has no alpha, so a comes back as 255.
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

} // namespace Platform::Gl
