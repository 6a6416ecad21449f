#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "tests/support/World.h"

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
