#pragma once

#include "platform/input/Touch.h"
#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace Platform {

/// Where the event system reads touches: from Input, unless a subclass says otherwise.
/// Each frame it is asked once for the count, and then once for each touch.
class TouchSource : public Component {
public:
    virtual int TouchCount();
    virtual Touch TouchAt(int index);
};

/// Turns touches into presses, clicks and drags on the UI, before the frame's `Tick`. Without an enabled one, the UI
/// takes no input; disabling it lets go of whatever is pressed.
class EventSystem : public Component {
public:
    /// The enabled one.
    static Handle<EventSystem> Current();

    /// Everything that catches a touch at a pixel, front to back.
    static std::vector<Handle<SceneObject>> HitsAt(Vec2 screenPoint);
    static void HitsAt(Vec2 screenPoint, std::vector<Handle<SceneObject>>& hits);
    static Handle<SceneObject> FrontHitAt(Vec2 screenPoint);
    /// The object that a finger landing on this one would press.
    static Handle<SceneObject> PressTargetOf(Handle<SceneObject> hit);

    /// The wheel belongs to the UI over anything on the screen, but not over the signs that stand in the world.
    static bool TakesWheelAt(Vec2 screenPoint);

    void SetTouchSource(Handle<TouchSource> source) { _touchSource = source; }

    /// The frame's work.
    static void Dispatch();

protected:
    void Enabled() override;
    void Disabled() override;

private:
    struct Contact {
        PointerEvent event;
        Handle<SceneObject> pressed;
        Handle<SceneObject> dragged;
        Handle<SceneObject> hovered;
        bool isDragging = false;
    };

    static void Hover(Contact& contact, Handle<SceneObject> over);
    static void Press(Contact& contact);
    static void Move(Contact& contact);

    void Follow(const Touch& touch);
    void Release(std::shared_ptr<Contact> contact, bool mayClick);
    void ReleaseVanished(std::span<const Touch> touches);

    Handle<TouchSource> _touchSource;
    /// Shared, because a handler may disable the system while it is told of one.
    std::vector<std::shared_ptr<Contact>> _contacts;
};

} // namespace Platform
