/*
 * Sets the device up for a style: picks or builds the program, fills its uniforms, then sets
 * culling, blending and depth writes. Begin only stores the view and raises a number; a program
 * takes the view's uniforms when it is first used under that number. So Begin has to come before
 * Use and DrawLoose, and a program that a view does not use costs it nothing.
 */
#include "platform/render/gl/Painter.h"

#include "platform/base/Clock.h"
#include "platform/render/gl/ShadowMap.h"

namespace Platform::Gl {

namespace {

struct Sampler {
    const char* uniform;
    std::string_view parameter;
};

// In the order of their texture units.
constexpr Sampler SAMPLERS[] = {{"mainTexture", Material::MAIN_TEXTURE},
                                {"texture1", "_Tex1"},
                                {"texture2", "_Tex2"},
                                {"texture3", "_Tex3"},
                                {"overlayTexture", "_OverlayTex"}};
// Has to equal the length of transitionInfos in the vertex shader, which also limits its index to
// 63.
constexpr int MOST_TRANSITIONS = 64;
/// The water's clock starts again after this many seconds, long before a float runs out of digits.
constexpr double WATER_PERIOD = 1000;

const MaterialValues& ValuesFor(const Piece& piece, std::string_view parameter)
{
    static const MaterialValues none;
    const MaterialValues* source = piece.SourceOf(parameter);
    return source ? *source : none;
}

const Texture* TextureOf(const Piece& piece, std::string_view parameter)
{
    return ValuesFor(piece, parameter).GetTexture(parameter).Get();
}

void SetParameters(GLuint program, const Style& style)
{
    const Piece values{.material = style.material, .overrides = style.overrides};
    const auto setFloat = [&](const char* uniform, std::string_view parameter) {
        glUniform1f(glGetUniformLocation(program, uniform), ValuesFor(values, parameter).GetFloat(parameter));
    };
    // Only a transition reads more than the main texture. Its five textures fill units 0 to 4,
    // just below SHADOW_UNIT.
    const int textureCount = style.shading == EShading::TRANSITION ? std::size(SAMPLERS) : 1;
    for (int unit = 0; unit < textureCount; ++unit)
        BindTexture(TextureOf(values, SAMPLERS[unit].parameter), unit);

    if (style.shading == EShading::PROGRESS)
        setFloat("progress", "_Progress");
    if (style.shading == EShading::TRANSITION) {
        setFloat("style", "_Transition");
        setFloat("hasOverlay", "_OverlayTexEnabled");
        std::vector<Vec4> infos = ValuesFor(values, "_TransitionInfos").GetVectors("_TransitionInfos");
        // The upload reads 64 entries whatever the material holds, so a shorter or empty list is
        // lengthened and a longer one is cut.
        infos.resize(MOST_TRANSITIONS);
        glUniform4fv(glGetUniformLocation(program, "transitionInfos"), MOST_TRANSITIONS, &infos[0].x);
    }
}

bool HasParameters(EShading shading)
{
    return shading == EShading::PROGRESS || shading == EShading::TRANSITION;
}

void Switch(GLenum capability, bool on)
{
    (on ? glEnable : glDisable)(capability);
}

} // namespace

Style Style::Of(const Piece& piece)
{
    Style style{piece.shading, piece.transparent, piece.twoSided};
    // Without parameters or a main texture the pointers stay null, so that plain pieces of
    // different materials can compare equal and share a draw call.
    if (HasParameters(piece.shading) || TextureOf(piece, Material::MAIN_TEXTURE)) {
        style.material = piece.material;
        style.overrides = piece.overrides;
    }
    return style;
}

void Painter::Begin(const View& view)
{
    _view = view;
    ++_viewNumber;
}

void Painter::Use(const Style& style)
{
    const bool isLit = style.shading == EShading::LIT || style.shading == EShading::PLAIN;
    const bool hasValues = style.material || style.overrides;
    const GLuint program =
        UseProgram({style.shading, hasValues, isLit && style.receivesShadow && _view.shadowSlant, style.inPlace});
    if (hasValues)
        SetParameters(program, style);

    Switch(GL_CULL_FACE, !style.twoSided);
    glCullFace(GL_BACK);
    glFrontFace(style.mirrored ? GL_CCW : GL_CW);
    Switch(GL_BLEND, style.transparent);
    // Alpha has factors of its own so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1
    // * 0.5 = 1, where the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(!style.transparent);
}

void Painter::DrawLoose(std::span<const Vertex> vertices, GLenum primitive)
{
    if (vertices.empty())
        return;
    Use({.shading = EShading::UNLIT, .transparent = true, .twoSided = true});
    std::vector<uint32_t> indices(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
    _loose.SetVertices(vertices);
    _loose.SetIndices(indices);
    const Instance inPlace;
    _loose.Draw({&inPlace, 1}, primitive);
}

GLuint Painter::UseProgram(ShaderVariant variant)
{
    Program& program = _programs[variant];
    // Zero is never a program's name, so it marks one not built yet. If building throws, the next
    // use tries again.
    if (program.name == 0)
        program.name = BuildProgram(VertexSource(variant), FragmentSource(variant));
    // glUniform writes to the program in use, so this comes before SetView.
    glUseProgram(program.name);
    if (std::exchange(program.viewNumber, _viewNumber) != _viewNumber)
        SetView(program.name);
    return program.name;
}

void Painter::SetView(GLuint program) const
{
    // A variant lacks the uniforms that it does not use; their location is -1, which glUniform
    // ignores.
    const auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
    const auto set = [&](const char* name, Vec3 value) { glUniform3f(at(name), value.x, value.y, value.z); };
    const Lighting& lighting = _view.lighting;

    glUniformMatrix4fv(at("viewProjection"), 1, GL_FALSE, &_view.viewProjection[0].x);
    set("eye", _view.eye);
    set("sunDirection", lighting.sunDirection);
    set("sunColor", lighting.sunColor.ToVec4());
    set("skyColor", lighting.ambient.sky.ToVec4());
    set("equatorColor", lighting.ambient.equator.ToVec4());
    set("groundColor", lighting.ambient.ground.ToVec4());
    set("shadowProjection", {_view.shadowSlant.value_or(Vec2(0)), 1 / ShadowMap::WORLD_SIZE});
    // Waves and surf run on unbroken when the clock wraps, as their speeds times 1000 are whole:
    // 0.07 * 1000 is 70 full periods.
    glUniform1f(at("time"), static_cast<float>(std::fmod(Clock::Time(), WATER_PERIOD)));
    glUniform1i(at("shadowMap"), SHADOW_UNIT);
    for (int unit = 0; const Sampler& sampler : SAMPLERS)
        glUniform1i(at(sampler.uniform), unit++);
}

} // namespace Platform::Gl
