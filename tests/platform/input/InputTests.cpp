/*
 * Feeds raw mouse, finger, key and window events into a queue and reads them back frame by frame.
 * BeginFrame takes from the queue only as much as one frame can show, so quick input is spread
 * over several frames, not lost. A test therefore feeds first, then begins frames until the feed
 * is idle or the expected state is reached.
 */
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Screen.h"

#include <SDL_events.h>

using namespace Platform;
using enum TouchPhase;
using testing::ElementsAre;

namespace {

// Runs frames until the queue is empty and lists each touch's phase in the order seen.
std::vector<TouchPhase> PhasesUntilIdle()
{
    std::vector<TouchPhase> phases;
    while (!InputFeed::IsIdle()) {
        Input::BeginFrame();
        for (const Touch& touch : Input::Touches())
            phases.push_back(touch.phase);
    }
    return phases;
}

TEST(Input, AFlickBetweenTwoFramesIsStillSeenStepByStep)
{
    InputFeed::MouseMove({10, 10});
    InputFeed::MouseButton(0, true);
    InputFeed::MouseMove({20, 10});
    InputFeed::MouseMove({40, 15});
    InputFeed::MouseButton(0, false);
    InputFeed::MouseMove({300, 300});

    Input::BeginFrame();
    EXPECT_EQ(Input::TouchAt(0).phase, Began);
    EXPECT_TRUE(Input::WasMousePressed());
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchAt(0).phase, Moved);
    // Both moves fall into one frame: from (10, 10) by way of (20, 10) to (40, 15).
    EXPECT_EQ(Input::TouchAt(0).delta, Vec2(30, 5));
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchAt(0).phase, Ended);
    // The move to (300, 300) came after the release and must not shift the point where the touch
    // ends.
    EXPECT_EQ(Input::MousePosition(), Vec2(40, 15));
    Input::BeginFrame();
    EXPECT_THROW(Input::TouchAt(0), std::out_of_range);
}

TEST(Input, QuickTapsAndLostFocusLeaveNothingHeld)
{
    InputFeed::Tap({5, 5});
    InputFeed::Tap({6, 6});
    EXPECT_THAT(PhasesUntilIdle(), ElementsAre(Began, Ended, Began, Ended));

    InputFeed::FingerDown(3, {7, 8});
    InputFeed::KeyDown(Key::D);
    InputFeed::ReleaseAll();
    // Losing focus cancels the touch instead of ending it, so it cannot pass for a tap.
    EXPECT_THAT(PhasesUntilIdle(), ElementsAre(Began, Cancelled));
    EXPECT_EQ(Input::MousePosition(), Vec2(7, 8));
    EXPECT_FALSE(Input::IsMouseHeld());
    EXPECT_FALSE(Input::IsKeyHeld(Key::D));
}

TEST(Input, TheWheelPinchesWithExactlyTwoFingersThatNeverCross)
{
    for (const float notches : {1.f, -1.f, -40.f}) {
        InputFeed::Wheel(notches);
        float spread = 0;
        while (!InputFeed::IsIdle()) {
            Input::BeginFrame();
            ASSERT_EQ(Input::TouchCount(), 2);
            const Touch left = Input::TouchAt(0), right = Input::TouchAt(1);
            ASSERT_LT(left.position.x, right.position.x);
            // Adds up how much the gap between the fingers changes. At -40 notches it has to close
            // by 2.4 screen heights in total, with the left finger still on the left in each
            // frame.
            spread += right.delta.x - left.delta.x;
        }
        EXPECT_EQ(Input::TouchAt(0).phase, Ended);
        EXPECT_NEAR(spread, notches * 0.06f * Screen::Size().y, 0.1f);
    }
}

TEST(Input, WindowEventsBecomeTouchesKeysAndText)
{
    InputFeed::Translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 0}});
    InputFeed::Translate({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_LEFT}}});
    InputFeed::Translate({.text = {.type = SDL_TEXTINPUT, .text = "ü"}});
    InputFeed::Translate({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    InputFeed::Translate({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}});

    Input::BeginFrame();
    // Window events count y from the top, touches from the bottom, and a touch lies in the middle
    // of its pixel.
    EXPECT_EQ(Input::TouchAt(0).position, Vec2(100.5f, Screen::Size().y - 0.5f));
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    EXPECT_EQ(Input::TypedText(), "ü");
    Input::BeginFrame();
    // Escape went down and up before a frame had begun, yet its press is still seen. Left is held
    // since the frame before, so it is not pressed anew.
    EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));
    EXPECT_FALSE(Input::WasKeyPressed(Key::Left));
}

} // namespace
