/*
 * Keeps one SDL window and its OpenGL ES context in the variables below, which the methods share.
 * Open leads to a visible window and RequireContext to a hidden one that serves only for drawing;
 * both go through CreateWithContext, and Close undoes either. While the window is open, PumpEvents
 * and WaitEvents turn SDL's queue into notices, and Present applies changed settings, shows the
 * frame and sleeps to hold the target rate. Each context made or dropped is reported to Gl, so
 * that device objects can tell when their names have died.
 */
#include "platform/render/Window.h"

#include "platform/base/Clock.h"
#include "platform/base/FreedMemory.h"
#include "platform/render/Quality.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Context.h"

#include <SDL.h>
#include <chrono>
#include <thread>

namespace Platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr float DISPLAY_SHARE = 0.9f;
constexpr int SMALLEST_SIDE = 240;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
// Set only by Open, so the hidden window of RequireContext does not count as open.
bool isOnDisplay = false;
float pixelsPerPoint = 1;
// Empty until something is applied to the present context. Empty differs from both true and false,
// so the first Present sets the swap interval.
std::optional<bool> appliedVerticalSync;
/// When the frame shown last was let go.
SteadyClock::time_point lastShown;
std::function<void(const SDL_Event&)> eventHook;

[[noreturn]] void Fail(std::string_view what)
{
    // Taken first, because the SDL calls in Close could replace the error text.
    const std::string message = fmt::format("{} ({})", what, SDL_GetError());
    Window::Close();
    throw std::runtime_error(message);
}

void SetHints()
{
    // The application turns signals into its own orderly quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// Without a display SDL would fall back on drivers that show nothing, after complaints of its own.
bool ConnectToDisplay()
{
    const auto isSet = [](const char* variable) { return SDL_getenv(variable) && *SDL_getenv(variable); };
    if (isSet("SDL_VIDEODRIVER"))
        return SDL_VideoInit(nullptr) == 0;
    return (isSet("DISPLAY") && SDL_VideoInit("x11") == 0) ||
           (isSet("WAYLAND_DISPLAY") && SDL_VideoInit("wayland") == 0);
}

void CreateWithContext(const WindowOptions& options, Uint32 flags)
{
    // SDL chooses the pixel format as it creates the window, so the attributes must be set before
    // that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags | SDL_WINDOW_OPENGL);
    if (!window)
        Fail("The window could not be opened");
    // A software renderer starts threads of its own here, which compile and draw.
    FreedMemory::ReturnPromptly();
    context = SDL_GL_CreateContext(window);
    if (!context)
        Fail("OpenGL ES 3 is not available");
    Gl::ContextChanged();
}

WindowOptions FitToDisplay(WindowOptions options)
{
    SDL_Rect display;
    if (SDL_GetDisplayBounds(0, &display) != 0)
        return options;
    const int tallest = static_cast<int>(static_cast<float>(display.h) * DISPLAY_SHARE);
    if (options.height > tallest) {
        // The width is scaled before the height is overwritten: 540 x 960 on a display 800 high
        // gives a tallest of 720 and a width of 540 * 720 / 960 = 405.
        options.width = options.width * tallest / options.height;
        options.height = tallest;
    }
    return options;
}

std::optional<EWindowNotice> NoticeOf(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
        return EWindowNotice::CLOSE_REQUESTED;
    if (event.type != SDL_WINDOWEVENT)
        return std::nullopt;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return EWindowNotice::FOCUS_GAINED;
    case SDL_WINDOWEVENT_FOCUS_LOST: return EWindowNotice::FOCUS_LOST;
    case SDL_WINDOWEVENT_MINIMIZED: return EWindowNotice::MINIMISED;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return EWindowNotice::RESTORED;
    case SDL_WINDOWEVENT_EXPOSED: return EWindowNotice::EXPOSED;
    case SDL_WINDOWEVENT_SIZE_CHANGED: return EWindowNotice::RESIZED;
    default: return std::nullopt;
    }
}

void ApplySettings()
{
    if (appliedVerticalSync != Quality::VerticalSync()) {
        appliedVerticalSync = Quality::VerticalSync();
        SDL_GL_SetSwapInterval(Quality::VerticalSync() ? 1 : 0);
    }
    if (Screen::KeepsAwake())
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

std::chrono::nanoseconds FramePeriod()
{
    const int rate = Clock::TargetFrameRate();
    // 60 frames a second give 16,666,666 ns. A rate of zero or less gives no period, so Present
    // does not wait.
    return std::chrono::nanoseconds(rate > 0 ? 1'000'000'000 / rate : 0);
}

} // namespace

void Window::Open(const WindowOptions& options)
{
    Close();
    SetHints();
    if (!ConnectToDisplay()) {
        Close();
        throw std::runtime_error("There is no display to open a window on");
    }
    CreateWithContext(FitToDisplay(options), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, SMALLEST_SIDE, SMALLEST_SIDE);
    isOnDisplay = true;
    Measure();
}

void Window::RequireContext()
{
    if (context)
        return;
    SetHints();
    if (SDL_VideoInit("offscreen") != 0)
        Fail("Nothing can be drawn offscreen");
    CreateWithContext({.width = 16, .height = 16}, SDL_WINDOW_HIDDEN);
}

void Window::Close()
{
    if (context) {
        // The context goes before its window. The new context number then keeps device objects
        // from deleting names that went with it.
        SDL_GL_DeleteContext(std::exchange(context, nullptr));
        Gl::ContextChanged();
    }
    if (window)
        SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_VideoQuit();
    isOnDisplay = false;
    pixelsPerPoint = 1;
    appliedVerticalSync.reset();
}

bool Window::IsOpen()
{
    return isOnDisplay;
}

void Window::SetIcon(const Texture& icon)
{
    if (!IsOpen())
        return;
    std::vector<Rgba> pixels = icon.PixelsTopDown();
    // The surface borrows the pixels, so the vector must outlive it. SDL keeps its own copy for
    // the icon.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Width(), icon.Height(), 32,
                                                              icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::Resize(int pixelWidth, int pixelHeight)
{
    if (IsOpen())
        SDL_SetWindowSize(window, Math::RoundToInt(pixelWidth / pixelsPerPoint),
                          Math::RoundToInt(pixelHeight / pixelsPerPoint));
}

float Window::PixelsPerPoint()
{
    return pixelsPerPoint;
}

void Window::Measure()
{
    Vec2i pixels, points;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    SDL_GetWindowSize(window, &points.x, &points.y);
    // A width of zero would give a useless scale or a division by zero, so 1 stands in. 1080
    // pixels across 540 points give 2.
    pixelsPerPoint = pixels.x > 0 && points.x > 0 ? static_cast<float>(pixels.x) / static_cast<float>(points.x) : 1;
    Screen::Resized(pixels.x, pixels.y, pixelsPerPoint);
}

std::vector<EWindowNotice> Window::PumpEvents()
{
    std::vector<EWindowNotice> notices;
    SDL_Event event;
    // Checked before each poll, because the hook may close the window.
    while (IsOpen() && SDL_PollEvent(&event)) {
        if (const auto notice = NoticeOf(event)) {
            // Measured before the hook runs, so that the hook and the caller both find the new
            // size.
            if (notice == EWindowNotice::RESIZED)
                Measure();
            notices.push_back(*notice);
        }
        if (eventHook)
            eventHook(event);
    }
    return notices;
}

std::vector<EWindowNotice> Window::WaitEvents(float seconds)
{
    // With null the event stays in the queue for PumpEvents. 0.25 seconds wait at most 250 ms;
    // without an open window there is no wait.
    if (IsOpen())
        SDL_WaitEventTimeout(nullptr, Math::RoundToInt(seconds * 1000));
    return PumpEvents();
}

void Window::SetEventHook(std::function<void(const SDL_Event&)> hook)
{
    eventHook = std::move(hook);
}

void Window::Present(EFramePacing pacing)
{
    if (!IsOpen())
        return;
    ApplySettings();
    SDL_GL_SwapWindow(window);
    if (pacing == EFramePacing::AS_SOON_AS_DONE) {
        // A paced frame that follows still waits out a whole period.
        lastShown = SteadyClock::now();
        return;
    }
    // With a period of 16 ms and the last frame at 100, a frame ready at 105 waits until 116. One
    // ready at 130 goes at once and counting restarts from 130, so a delay is not made up by a
    // burst of fast frames.
    lastShown = std::max(lastShown + FramePeriod(), SteadyClock::now());
    std::this_thread::sleep_until(lastShown);
}

} // namespace Platform
