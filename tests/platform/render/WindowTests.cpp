/*
 * Opens windows without a display and with SDL's offscreen driver, and times how Present paces
 * frames. Environment variables belong to the whole process, so each test sets or clears the ones
 * it depends on.
 */
#include "platform/base/Clock.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "tests/support/World.h"

#include <chrono>
#include <thread>

using namespace Platform;

using Windows = WorldTest;

TEST_F(Windows, WithoutADisplayOpeningSaysSoAndScreenshotsStillWork)
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);

    EXPECT_THAT([] { Window::Open({}); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
    EXPECT_EQ(Renderer::Screenshot()->Size(), Vec2i(540, 960));
    EXPECT_FALSE(Window::IsOpen());
}

TEST_F(Windows, FitTheDisplayAndKeepTheirShape)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);

    Window::Open({.width = 4000, .height = 8000});

    EXPECT_LT(Screen::Height(), 8000);
    EXPECT_EQ(Screen::Width(), Screen::Height() / 2);
}

TEST_F(Windows, FramesUnderALoadingScreenComeAtOnceAndThePacedFrameAfterThemWaitsAWholePeriod)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window::Open({.width = 64, .height = 64});
    // Long enough that a paced frame cannot pass for an unpaced one, however busy the machine.
    Clock::SetTargetFrameRate(2);
    const auto period = std::chrono::milliseconds(500);
    using SteadyClock = std::chrono::steady_clock;

    Window::Present();
    SteadyClock::duration inLoadingFrames{};
    for (int frame = 0; frame < 3; ++frame) {
        std::this_thread::sleep_for(period / 5); // the work of a loading frame
        // Taken after the sleep, so only Present is timed. If paced, each of the three would wait
        // out the 400 ms left of its period, 1200 ms in all, against a limit of 500.
        const SteadyClock::time_point shown = SteadyClock::now();
        Window::Present(EFramePacing::AS_SOON_AS_DONE);
        inLoadingFrames += SteadyClock::now() - shown;
    }
    // The paced frame's period is measured from here, the end of the last loading frame, and not
    // from the first Present.
    const SteadyClock::time_point lastLoadingFrame = SteadyClock::now();
    Window::Present();

    EXPECT_LT(inLoadingFrames, period) << "a loading frame waited out its period";
    EXPECT_GE(SteadyClock::now() - lastLoadingFrame, period) << "the paced frame did not wait after the loading ones";
}
