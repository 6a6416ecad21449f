/*
 * Sends a finished list of triangles to OpenGL, with one draw call for each batch. The buffers,
 * the two shader programs and the atlas texture live in a single device that belongs to one
 * context and is made by the first draw that needs it. ForgetLostAtlas has to run before painting,
 * so that tiles lost with a context are made again; Draw then uploads the new tiles before it uses
 * them.
 */
#include "platform/ui/paint/DrawList.h"

#include "platform/render/gl/Gl.h"
#include "platform/ui/paint/Atlas.h"

#include <bit>
#include <string>

namespace Platform {
namespace {

// Positions arrive in clip space and pass unchanged. The atlas texture may be shorter than the
// atlas, which uvScale makes up for.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 effects;
uniform vec2 uvScale;
out vec2 vUv;
out vec4 vColor;
flat out vec2 vEffects;
void main()
{
    gl_Position = position;
    vUv = uv * uvScale;
    vColor = color;
    vEffects = effects;
})";

// Colours are multiplied by alpha throughout: a straight texel is multiplied first, and the
// silhouette colour is scaled by alpha too. In the shaped variant `inside` is the distance to the
// nearer edge on each axis. Without softness a pixel centre on the edge gets 0.5 / 1 = 0.5 and one
// half a pixel further in gets 1; with a softness of 9 the half is reached 4.5 pixels in. The last
// factor rounds the corners, and is 1 within the area when the radius is 0.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
uniform float isStraight;
uniform vec4 shape;
uniform vec3 edge;
in vec2 vUv;
in vec4 vColor;
flat in vec2 vEffects;
out vec4 fragment;
void main()
{
    vec4 texel = texture(picture, vUv);
    texel.rgb *= mix(1.0, texel.a, isStraight);
    vec4 color = texel * vColor;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vEffects.x);
    color.rgb = mix(color.rgb, vec3(0.106, 0.227, 0.341) * color.a, vEffects.y);
#ifdef SHAPED
    vec2 inside = shape.zw - abs(gl_FragCoord.xy - shape.xy);
    vec2 fade = clamp((inside + 0.5) / (edge.xy + 1.0), 0.0, 1.0);
    color *= fade.x * fade.y * clamp(max(edge.z, 0.5) + 0.5 - length(max(edge.z - inside, 0.0)), 0.0, 1.0);
#endif
    fragment = color;
})";

// The plain variant does not use `shape` and `edge`, so their locations are -1, which glUniform
// silently ignores.
struct Program {
    explicit Program(std::string_view defines)
        : name(Gl::BuildProgram(VertexShader, std::string(defines).append(FragmentShader))),
          isStraight(glGetUniformLocation(name, "isStraight")),
          uvScale(glGetUniformLocation(name, "uvScale")),
          shape(glGetUniformLocation(name, "shape")),
          edge(glGetUniformLocation(name, "edge"))
    {}

    GLuint name;
    GLint isStraight;
    GLint uvScale;
    GLint shape;
    GLint edge;
};

// Writes into whichever texture is bound, so the atlas must be bound first.
void Upload(const Atlas::Change& change)
{
    const Vec2i corner(change.area.Min());
    const Vec2i size(change.area.Size());
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    change.pixels.data());
}

/// Its names go with the context that they were made in.
struct Device {
    explicit Device(const Atlas& atlas)
    {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        // Bound before the index buffer and the attributes, because the vertex array records both.
        // It does not record the GL_ARRAY_BUFFER binding, which is why Draw binds that buffer
        // again.
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        const auto attribute = [](GLuint index, GLint count, GLenum type, size_t offset) {
            glEnableVertexAttribArray(index);
            // Anything but floats is normalised, so that a byte of 255 reaches the shader as 1.
            glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                                  reinterpret_cast<const void*>(offset));
        };
        attribute(0, 4, GL_FLOAT, offsetof(DrawList::Vertex, position));
        attribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
        attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
        attribute(3, 2, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, effects));

        MakeAtlasTexture(atlas);
    }

    /// Makes the texture taller, with all that it held, when the atlas has outgrown it.
    void FitAtlas(const Atlas& atlas)
    {
        if (atlas.UsedRows() <= atlasRows)
            return;
        // Kept aside because MakeAtlasTexture overwrites both fields. It also leaves the new
        // texture bound, and that is where CopyRows writes.
        const GLuint outgrown = atlasTexture;
        const int heldRows = atlasRows;
        MakeAtlasTexture(atlas);
        CopyRows(outgrown, heldRows);
        glDeleteTextures(1, &outgrown);
    }

    /// The texture holds only the rows in use, rounded up to a power of two so that scaling a coordinate to it is
    /// exact; the atlas's coordinates count in its whole side.
    void MakeAtlasTexture(const Atlas& atlas)
    {
        constexpr int FEWEST_ROWS = 256;
        // With 300 rows in use the texture gets 512, with 100 it gets the minimum of 256. Its
        // storage is fixed once made, so growing takes a new texture.
        atlasRows =
            std::min(static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(atlas.UsedRows(), FEWEST_ROWS)))),
                     Atlas::Side);
        glGenTextures(1, &atlasTexture);
        BindAtlas();
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Atlas::Side, atlasRows);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    /// Copies the lowest rows of another texture into the bound atlas texture, on the device.
    static void CopyRows(GLuint from, int rows)
    {
        // The caller is in the middle of drawing into a framebuffer, so only the read binding is
        // changed, and it is put back afterwards.
        GLint reading = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, Atlas::Side, rows);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
        glDeleteFramebuffers(1, &framebuffer);
    }

    void BindAtlas() const
    {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlasTexture);
    }

    void Apply(const DrawList::State& state) const
    {
        const SoftMask& mask = state.mask;
        const Rect& area = mask.area;
        // A mask without width means no mask, and spares the fragments the shape arithmetic.
        const Program& program = area.width > 0 ? shaped : plain;
        glUseProgram(program.name);
        // Textures from outside the atlas are taken to have straight alpha; the atlas is already
        // multiplied.
        glUniform1f(program.isStraight, state.texture ? 1 : 0);
        // Atlas coordinates are shares of the full side of 2048. In a texture of 512 rows the
        // factor is 4, so row 256, at 0.125, is found at 0.5.
        glUniform2f(program.uvScale, 1,
                    state.texture ? 1 : static_cast<float>(Atlas::Side) / static_cast<float>(atlasRows));
        // The shader takes the centre and half the size, not the corners.
        glUniform4f(program.shape, area.Center().x, area.Center().y, area.width / 2, area.height / 2);
        glUniform3f(program.edge, mask.softness.x, mask.softness.y, mask.radius);
        (state.testsDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
        if (state.texture)
            Gl::BindTexture(state.texture);
        else
            BindAtlas();
    }

    int context = Gl::ContextNumber();
    Program plain{""};
    Program shaped{"#define SHAPED\n"};
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint atlasTexture = 0;
    int atlasRows = 0;
};

std::optional<Device> device;

} // namespace

void DrawList::ForgetLostAtlas(Atlas& atlas)
{
    // Before the first draw there is nothing to lose, and tiles already painted stay queued for
    // upload.
    if (!device || device->context == Gl::ContextNumber())
        return;
    device.reset();
    atlas.Clear();
}

void DrawList::Draw(Atlas& atlas) const
{
    // Changes to the atlas are not taken here, so they wait for the next list that has something
    // to draw.
    if (batches.empty())
        return;

    if (!device || device->context != Gl::ContextNumber())
        device.emplace(atlas);
    // Fitted before the upload, since a new tile may lie in rows that the old texture lacks. Bound
    // explicitly afterwards, because FitAtlas binds nothing when the texture is tall enough.
    device->FitAtlas(atlas);
    device->BindAtlas();
    for (const Atlas::Change& change : atlas.TakeChanges())
        Upload(change);

    glBindVertexArray(device->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, device->vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(uint32_t), indices.data(), GL_STREAM_DRAW);
    // The source factor is one because the colours already carry their alpha. This setting, like
    // the depth test of the last batch, stays in force after the call.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (const Batch& batch : batches) {
        device->Apply(batch.state);
        // The offset is in bytes: a batch that starts at index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
        Gl::CountDraw(static_cast<int>(batch.indexCount / 3));
    }
    // Unbound so that an index buffer bound later by other code is not recorded in this vertex
    // array.
    glBindVertexArray(0);
}

} // namespace Platform
