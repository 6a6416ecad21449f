/*
 * Draws a frame into the window, a smoothed buffer or a picture, in each case by way of
 * DrawScreen. Cameras with a target texture go first, then the others share the screen, and the
 * overlay hooks come last. The queued pieces and the draw counts are shared globals: drawing
 * leaves the queue alone, so that a frame can be drawn again, and BeginFrame empties it. The
 * counts restart with each DrawScreen, so a screenshot replaces them too.
 */
#include "platform/render/Renderer.h"

#include "platform/base/Files.h"
#include "platform/render/DebugLines.h"
#include "platform/render/Mesh.h"
#include "platform/render/Quality.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/render/gl/Context.h"
#include "platform/render/gl/WorldPass.h"

namespace Platform {

namespace {

constexpr int SCREENSHOT_SAMPLES = 4;
constexpr Color EMPTY_SCREEN = Color::FromRgb(0x1479B8);

DrawStatistics statistics;
std::vector<Gl::Extra> extras;

Gl::WorldPass& World()
{
    static std::unique_ptr<Gl::WorldPass> pass;
    if (!pass || !pass->IsValid())
        pass = std::make_unique<Gl::WorldPass>();
    return *pass;
}

// One buffer is kept, and replaced when the size or the sample count differs, which ends the life
// of the reference handed out before.
const Gl::Framebuffer& ScreenBuffer(int samples)
{
    static std::unique_ptr<Gl::Framebuffer> buffer;
    if (!buffer || !buffer->Matches(Screen::Size(), samples))
        buffer = std::make_unique<Gl::Framebuffer>(Screen::Size(), samples);
    return *buffer;
}

/// The state that hooks are promised, whatever the last one left.
void ResetState(bool testsDepth)
{
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(true, true, true, true);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    (testsDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(false);
}

void Clear(std::optional<Color> color)
{
    ResetState(true);
    // glClear obeys the write masks, and ResetState has just turned depth writes off; without this
    // line the old depths would stay.
    glDepthMask(true);
    glStencilMask(~0u);
    if (color)
        glClearColor(color->r, color->g, color->b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void DrawCamera(Camera& camera, bool isFirst)
{
    // The first camera clears the colour even if it does not ask to. A later one with `clears` off
    // keeps the picture so far, but still gets fresh depth and stencil, so its things are not
    // hidden behind what is already there.
    Clear(camera.clears || isFirst ? std::optional(camera.background) : std::nullopt);
    World().Draw(camera, extras);
    ResetState(true);
    Renderer::OnDrawWorld.Raise(camera);
    ResetState(false);
    if (Camera::Main().Get() == &camera)
        World().DrawDebugLines();
}

void DrawIntoTarget(Camera& camera)
{
    const Vec2i size = camera.target->Size();
    const Gl::Framebuffer buffer(size, 0);
    glViewport(0, 0, size.x, size.y);
    DrawCamera(camera, true);
    std::ranges::copy(buffer.Read(), camera.target->EditPixels().begin());
}

/// Into the window when there is no buffer.
void DrawScreen(const Gl::Framebuffer* buffer)
{
    statistics = {};
    World().BeginFrame();
    const std::vector<Handle<Camera>> cameras = Camera::All();
    // Each handle is tested again before use, because a hook raised while drawing may destroy a
    // camera.
    for (const Handle<Camera>& camera : cameras) {
        if (camera && camera->target)
            DrawIntoTarget(*camera);
    }

    // Cameras with targets have drawn into buffers and viewports of their own, so both are set
    // again for the screen.
    if (buffer)
        buffer->Bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    bool isBlank = true;
    for (const Handle<Camera>& camera : cameras) {
        // The exchange hands true to the first screen camera alone; if there is none, the flag
        // survives and the screen is cleared below.
        if (camera && !camera->target)
            DrawCamera(*camera, std::exchange(isBlank, false));
    }
    if (isBlank)
        Clear(EMPTY_SCREEN);
    ResetState(false);
    Renderer::OnDrawOverlay.Raise();
}

} // namespace

void Gl::CountDraw(int triangles)
{
    ++statistics.drawCalls;
    statistics.triangles += triangles;
}

void Renderer::DrawFrame()
{
    if (!Window::IsOpen())
        return;
    if (Quality::AntiAliasing() <= 1 || Gl::IsSoftware()) {
        DrawScreen(nullptr);
        return;
    }
    const Gl::Framebuffer& buffer = ScreenBuffer(Quality::AntiAliasing());
    DrawScreen(&buffer);
    buffer.CopyToWindow();
}

Owned<Texture> Renderer::Screenshot()
{
    Window::RequireContext();
    // A buffer of its own leaves the one that ScreenBuffer keeps as it is.
    const Gl::Framebuffer buffer(Screen::Size(), SCREENSHOT_SAMPLES);
    DrawScreen(&buffer);
    Owned<Texture> picture = Asset::Create<Texture>(Screen::Width(), Screen::Height());
    std::ranges::copy(buffer.Read(), picture->EditPixels().begin());
    return picture;
}

void Renderer::SaveScreenshot(const std::filesystem::path& pngFile)
{
    Files::Write(pngFile, Screenshot()->EncodePng());
}

void Renderer::DrawOffscreen()
{
    Window::RequireContext();
    DrawScreen(&ScreenBuffer(0));
    glFinish();
}

DrawStatistics Renderer::Statistics()
{
    return statistics;
}

std::string Renderer::DeviceName()
{
    return Window::IsOpen() ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : "None";
}

std::string Renderer::DeviceVendor()
{
    return Window::IsOpen() ? reinterpret_cast<const char*>(glGetString(GL_VENDOR)) : "None";
}

void Renderer::DrawOnce(const Mesh& mesh, int subMesh, Handle<Material> material, const Mat4& world, int layer,
                        Handle<Camera> camera)
{
    extras.push_back({{mesh.Drawn(subMesh)}, material, world, {}, layer, camera});
}

void Renderer::DrawOnce(const Drawable& drawable, const Mat4& world, int layer, Handle<Camera> camera)
{
    std::vector<Piece> pieces;
    drawable.ListPieces(pieces);
    for (Piece& piece : pieces) {
        // The piece waits until the frame is drawn, so it keeps neither raw pointer: the material
        // goes along as a handle, and the tints are taken now in place of the overrides.
        const Handle<Material> material = const_cast<Material*>(std::exchange(piece.material, nullptr));
        piece.overrides = nullptr;
        extras.push_back({piece, material, world, drawable.CurrentTints(), layer, camera});
    }
}

int Renderer::DrawOnceCount()
{
    return static_cast<int>(extras.size());
}

void Renderer::BeginFrame()
{
    extras.clear();
    DebugLines::Clear();
}

} // namespace Platform
