#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Light.h"
#include "platform/render/gl/Buffers.h"
#include "platform/render/gl/Shaders.h"

namespace Platform::Gl {

/// What all draws of one camera have in common.
struct View {
    Mat4 viewProjection;
    Vec3 eye;
    Lighting lighting;
    /// Set when the shadow map is bound.
    std::optional<Vec2> shadowSlant;
};

/// How one draw call is made. Draws with equal styles and triangles can be instanced.
struct Style {
    EShading shading = EShading::LIT;
    bool transparent = false;
    bool twoSided = false;
    bool mirrored = false;
    bool receivesShadow = true;
    /// Merged scenery, whose vertices hold their place and colour.
    bool inPlace = false;
    /// Only when they hold more than the colours that each instance carries.
    const Material* material = nullptr;
    const MaterialValues* overrides = nullptr;

    static Style Of(const Piece& piece);

    auto operator<=>(const Style&) const = default;
};

/// Owns the shader programs, and sets the device up for each style.
class Painter {
public:
    static constexpr int SHADOW_UNIT = 5;

    void Begin(const View& view);
    void Use(const Style& style);

    /// Unlit, blended and two-sided, for what is made anew each frame.
    void DrawLoose(std::span<const Vertex> vertices, GLenum primitive);

private:
    struct Program {
        GLuint name = 0;
        int viewNumber = 0;
    };

    GLuint UseProgram(ShaderVariant variant);
    void SetView(GLuint program) const;

    std::map<ShaderVariant, Program> _programs;
    View _view;
    int _viewNumber = 0;
    Buffers _loose;
};

} // namespace Platform::Gl
