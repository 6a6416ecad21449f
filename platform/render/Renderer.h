#pragma once

#include "platform/base/Event.h"
#include "platform/render/Camera.h"

#include <filesystem>

namespace Platform {

class Drawable;
class Material;
class Mesh;

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the world through each camera in turn, and lets the UI draw between and after them.
class Renderer {
public:
    /// Draws into the window, for `Window::Present` to show. Does nothing without one.
    static void DrawFrame();

    /// Draws the same frame with smooth edges, at the screen's size. Without a window it makes a context on first use,
    /// and throws when it cannot. The caller owns the picture.
    static Owned<Texture> Screenshot();
    static void SaveScreenshot(const std::filesystem::path& pngFile);

    /// Draws the frame as a window without a GPU would, and waits until it is finished. For measuring.
    static void DrawOffscreen();

    /// Of the last frame that was drawn, the UI included.
    static DrawStatistics Statistics();

    static std::string DeviceName();
    static std::string DeviceVendor();

    /// Draws something for this frame only, as if it stood there; for every camera, unless one is named.
    static void DrawOnce(const Mesh& mesh, int subMesh, Handle<Material> material, const Mat4& world, int layer,
                         Handle<Camera> camera = {});
    static void DrawOnce(const Drawable& drawable, const Mat4& world, int layer, Handle<Camera> camera = {});
    /// How many such pieces wait for this frame.
    static int DrawOnceCount();
    /// Forgets those, and the debug lines.
    static void BeginFrame();

    // A hook may leave any state behind but the framebuffer and the viewport. It finds blending on (straight alpha),
    // no culling and no depth writes, and a stencil buffer.

    /// After a camera's solid and transparent things, with the depth test on.
    inline static Event<Camera&> OnDrawWorld;
    /// After all cameras, over the whole screen, with the depth test off.
    inline static Event<> OnDrawOverlay;
};

} // namespace Platform
