#pragma once

#include "platform/base/Math.h"

#include <functional>
#include <string>
#include <vector>

union SDL_Event;

namespace Platform {

class Texture;

/// Whether a frame, once shown, sleeps for the rest of the period that the target frame rate allows, or lets the next
/// one come at once.
enum class EFramePacing { TARGET_FRAME_RATE, AS_SOON_AS_DONE };

enum class EWindowNotice { FOCUS_GAINED, FOCUS_LOST, MINIMISED, RESTORED, EXPOSED, RESIZED, CLOSE_REQUESTED };

struct WindowOptions {
    std::string title;
    /// In points. A window taller than 90% of the display is scaled down to that.
    int width = 540;
    int height = 960;
};

/// The one window and its OpenGL ES context.
class Window {
public:
    /// Throws std::runtime_error with a one-line reason when there is no display or no OpenGL ES 3.
    static void Open(const WindowOptions& options);

    /// Also drops the offscreen context of a run that only took screenshots.
    static void Close();

    static bool IsOpen();
    static void SetIcon(const Texture& icon);
    static void Resize(int pixelWidth, int pixelHeight);

    /// Pointer events come in points; the screen is measured in pixels.
    static float PixelsPerPoint();

    /// Hands each pending event to the event hook and returns what happened to the window, oldest first.
    static std::vector<EWindowNotice> PumpEvents();

    /// Sleeps until there is an event or the time is up, then pumps.
    static std::vector<EWindowNotice> WaitEvents(float seconds);

    static void SetEventHook(std::function<void(const SDL_Event&)> hook);

    /// Shows what was drawn, as `pacing` says.
    static void Present(EFramePacing pacing = EFramePacing::TARGET_FRAME_RATE);

    /// Makes sure that there is a context to draw with, offscreen when no window is open. Throws when it cannot.
    static void RequireContext();

private:
    static void Measure();
};

} // namespace Platform
