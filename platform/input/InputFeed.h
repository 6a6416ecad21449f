#pragma once

#include "platform/base/Math.h"
#include "platform/input/Key.h"

#include <string>

union SDL_Event;

namespace Platform {

/// The way into Input, for the window and for scripted players alike. What is fed shows from the next frame on,
/// in order. Positions are in pixels from the bottom left.
class InputFeed {
public:
    static void FingerDown(int finger, Vec2 position);
    static void FingerMove(int finger, Vec2 position);
    static void FingerUp(int finger);
    /// Down in one frame and up in the next.
    static void Tap(Vec2 position);

    static void MouseMove(Vec2 position);
    static void MouseButton(int button, bool down);
    static void Wheel(float notches);

    /// For a key that is already down, this is a repeat.
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void Type(std::string text);

    /// Cancels every touch and lets go of every key and button, as when the window loses the focus.
    static void ReleaseAll();

    /// Whether everything fed has been shown, and no wheel pinch is still running.
    static bool IsIdle();

    /// Feeds what a window event means, if anything.
    static void Translate(const SDL_Event& event);
};

} // namespace Platform
