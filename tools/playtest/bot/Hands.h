#pragma once

#include "tools/playtest/Player.h"

#include <span>

namespace Velmor {
class Area;
}

namespace Velmor::Playtest {

/// The bot's gestures. Each answers whether it got done; none insists, as the game may interrupt at any time.
class Hands {
public:
    explicit Hands(Player& player) : _player(player) {}

    /// An action is what content binds a button's click to: "GoalSlot.OnClaimPressed". "*" is any class.
    bool Press(std::string_view action) { return PressFirstOf({&action, 1}); }
    bool PressFirstOf(std::span<const std::string_view> actions);
    /// The button of that name among the object's descendants that a touch would reach.
    bool PressWithin(const SceneObject& object, std::string_view name);
    /// Whether a touch would reach a button that does that.
    static bool CanPress(std::string_view action);
    /// Scrolls the list that the button is in, if need be.
    bool Press(Handle<Component> button);

    /// Where the tutorial's hand or arrow points, on the screen or off it.
    static std::optional<Vec2> Pointer();
    /// Taps there.
    bool FollowPointer();
    /// Drags the park until the button, which stands in it, can be pressed.
    bool PressInPark(Handle<Component> button);
    bool OpenPanelOf(Handle<Area> area);

private:
    bool TapIfOnScreen(Vec2 point);
    /// Drags the camera towards a place until `find` gives a point, and taps that.
    bool Seek(Vec3 place, const std::function<std::optional<Vec2>()>& find);
    void DragCameraTowards(Vec3 place);

    Player& _player;
};

} // namespace Velmor::Playtest
