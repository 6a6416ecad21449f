#pragma once

#include "platform/input/Key.h"
#include "platform/input/Touch.h"

#include <functional>
#include <span>
#include <string>

namespace Platform {

/// What the player does in this frame. The left mouse button is a touch, and the wheel is a two-finger pinch
/// wherever the UI does not take it. Positions are in pixels from the bottom left. InputFeed is the way in.
class Input {
public:
    static std::span<const Touch> Touches();
    static int TouchCount();
    /// Throws std::out_of_range.
    static Touch TouchAt(int index);

    /// The first finger also moves the mouse and holds button 0. Button 1 is the right one, 2 the middle one.
    static Vec2 MousePosition();
    static bool IsMouseHeld(int button = 0);
    static bool WasMousePressed(int button = 0);
    static bool WasMouseReleased(int button = 0);
    /// Notches turned away from the player, when the UI took them.
    static float Wheel();

    static bool IsKeyHeld(Key key);
    /// Unless the UI took the press.
    static bool WasKeyPressed(Key key);
    /// Pressed in this frame and taken by the UI, which then has the press alone.
    static bool WasKeyClaimed(Key key);
    /// Pressed, or repeated by being held; unless the UI took the press.
    static bool WasKeyTyped(Key key);
    static const std::string& TypedText();

    /// -1, 0 or 1: "Horizontal" is A and D, "Vertical" S and W (or the arrows), "Vertical2" Q and E.
    /// Throws std::invalid_argument for another name.
    static float Axis(std::string_view name);

    /// The direction of gravity as the device feels it; none without a gyroscope, as on the desktop.
    static std::optional<Vec3> Gravity();

    /// Takes what was fed since the last frame. A press and its release never fall in the same frame.
    static void BeginFrame();

    /// The UI's say: where the wheel scrolls instead of pinching, and where a new touch is kept from the game.
    using Claim = std::function<bool(Vec2 point)>;
    static void SetWheelClaim(Claim claim);
    static void SetTouchClaim(Claim claim);
    /// Which keys the UI keeps from the game when they are pressed.
    static void SetKeyClaim(std::function<bool(Key key)> claim);
};

} // namespace Platform
