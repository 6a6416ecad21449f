#pragma once

#include "campaign/client/Prelude.h"
#include "platform/ui/Box.h"
#include "platform/ui/Pointer.h"

namespace VantrixOrbiqSDK {

enum class OrbiqGestureType { None = 0, Swipe = 1, Everything = 1 };

struct OrbiqSwipeGesture {
    /// In screen widths, along both axes.
    Vec2 Swipe;
};

struct OrbiqGesture {
    OrbiqGestureType Type = OrbiqGestureType::None;
    OrbiqSwipeGesture Gesture;
};

/// A bound, in screen widths, on how far a swipe goes along one axis.
struct OrbiqGestureDirectionRequirement {
    static void Describe(Type<OrbiqGestureDirectionRequirement>& type);

    bool Enabled = false;
    float Requirement = 0;
};

struct OrbiqSwipeGestureRequirements {
    static void Describe(Type<OrbiqSwipeGestureRequirements>& type);

    /// Seconds of real time.
    float MaxDuration = 0;
    /// Screen widths.
    float MinLength = 0;
    OrbiqGestureDirectionRequirement MinX, MaxX, MinY, MaxY;
};

/// Recognises a swipe by where and when a finger came down on its object and lifted again.
class OrbiqGestureDetector : public Widget, public IPressHandler {
public:
    static void Describe(Type<OrbiqGestureDetector>& type);

    static double GetCurrentTime() { return Clock::RealTime(); }
    static bool FulfillsMinDirectionRequirement(float value, OrbiqGestureDirectionRequirement requirement);
    static bool FulfillsMaxDirectionRequirement(float value, OrbiqGestureDirectionRequirement requirement);

    void OnPointerDown(const PointerEvent& data) override { HandleOnPointerDown(data); }
    void OnPointerUp(const PointerEvent& data) override { HandleOnPointerUp(data); }

    Event<const OrbiqGesture&> OnGestureDetected;
    OrbiqGestureType GestureTypesToDetect = OrbiqGestureType::Swipe;
    OrbiqSwipeGestureRequirements SwipeRequirements;

protected:
    void Created() override { GetBox(); }
    virtual void HandleOnPointerDown(const PointerEvent& data);
    virtual void HandleOnPointerUp(const PointerEvent& data);
    virtual std::optional<OrbiqGesture> DetectGesture(const PointerEvent& data, double now) const;
    virtual std::optional<OrbiqGesture> DetectSwipe(const PointerEvent& data, double now) const;

private:
    struct PointerEventInfo {
        double Timestamp = 0;
        Vec2 Position;
    };

    PointerEventInfo _pointerDownInfo;
};

/// Turns a page: a swipe to the left presses `next`, and any other swipe `previous`.
void PressBrowsingButton(const OrbiqGesture& gesture, Handle<SceneObject> previous, Handle<SceneObject> next);

} // namespace VantrixOrbiqSDK
