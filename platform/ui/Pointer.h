#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"

namespace Platform {

class SceneObject;

/// Positions are in pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    /// The frontmost thing under the finger now.
    Handle<SceneObject> over;
};

/// An enabled component with one of the interfaces below catches touches all over its object's box. An event goes to
/// the nearest object, at or above what was hit, that has such a component.
class IPointerHandler {
public:
    /// False lets touches pass as though the component were not there.
    virtual bool WantsPointer() const { return true; }

protected:
    ~IPointerHandler() = default;
};

class IPressHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the finger lifts, or as soon as it starts to drag something else.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger lifted where it had pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IHoverHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IHoverHandler() = default;
};

class IDragHandler : public virtual IPointerHandler {
public:
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler : public virtual IPointerHandler {
public:
    /// Notches turned away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~IWheelHandler() = default;
};

} // namespace Platform
