/*
 * Gives UI tests a loaded canvas and a finger. Show must come first, as Get looks up paths below
 * the UI object that it loads; gestures then go through InputFeed, with frames stepped until the
 * input is idle.
 */
#pragma once

#include "platform/base/Text.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "tests/support/World.h"

using namespace Platform;

MATCHER_P(IsNear, expected, "is near " + testing::PrintToString(std::pair(expected.x, expected.y)))
{
    *result_listener << "at (" << arg.x << ", " << arg.y << ")";
    return Math::Distance(Vec2(arg), Vec2(expected)) < 0.05f;
}

/// A screen of 540 x 960, on which a pixel is two canvas units.
class UiTest : public WorldTest {
public:
    /// Loads a list of objects under a screen canvas.
    void Show(const std::string& children)
    {
        Screen::SetSize(540, 960);
        // Each further line of the list is indented by two more spaces, so that it stays nested
        // under the canvas's children.
        LoadScene("- name: UI\n  Canvas:\n  EventSystem:\n  children:\n  " + Text::Replace(children, "\n", "\n  "));
        Step();
    }

    template <class T = Box>
    Handle<T> Get(std::string_view path)
    {
        return Scenes::Find("UI")->Find(path)->GetComponent<T>();
    }
    Vec2 CentreOf(std::string_view path) { return Get(path)->ScreenRect().Center(); }

    void Settle()
    {
        StepUntil([] { return InputFeed::IsIdle(); });
        Step();
    }
    void Tap(Vec2 point)
    {
        InputFeed::Tap(point);
        Settle();
    }
    void Drag(Vec2 from, Vec2 to, int frames = 10, int restFrames = 0)
    {
        InputFeed::FingerDown(0, from);
        Step();
        // The last step has the fraction 1, so the finger ends exactly on the target; with no
        // frames it would never move.
        for (int i = 1; i <= frames; ++i) {
            InputFeed::FingerMove(0, Math::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
        Step(restFrames);
        InputFeed::FingerUp(0);
        Settle();
    }
};
