#pragma once

#include "platform/base/Callback.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

/// A piece of behaviour on a scene object. The platform calls its hooks; an exception in one is logged, and the frame
/// goes on. Content may write `enabled: false` for any component.
class Component : public Object {
public:
    /// The object that it sits on. Not available in the constructor.
    SceneObject& Owner() const { return *_sceneObject; }
    const std::string& Name() const final { return Owner().Name(); }

    /// Its own flag. A disabled component gets no per-frame hooks; its routines and handlers go on.
    bool IsEnabled() const { return _ownEnabledFlag; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _ownEnabledFlag && Owner().IsActiveInHierarchy(); }

    template <class T>
    Handle<T> GetComponent() const
    {
        return Owner().GetComponent<T>();
    }
    template <class T>
    Handle<T> GetComponentInParents(EInactive inactive = EInactive::SKIP) const
    {
        return Owner().GetComponentInParents<T>(inactive);
    }
    template <class T>
    Handle<T> GetComponentInChildren(EInactive inactive = EInactive::SKIP) const
    {
        return Owner().GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(EInactive inactive = EInactive::SKIP) const
    {
        return Owner().GetComponentsInChildren<T>(inactive);
    }

    /// Runs the routine up to its first wait, and returns it for `Stop`. On an inactive object it logs and does
    /// nothing.
    Routine StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }

    /// Delayed calls count game time, go on while the object is inactive, and end with this component.
    void CallAfter(double seconds, Callback<> action);
    void CallAfter(double seconds, std::string_view method);
    void CallAfter(double seconds, const char* method) { CallAfter(seconds, std::string_view(method)); }
    void CallRepeatedly(double firstSeconds, double intervalSeconds, std::string_view method);
    /// Cancels the delayed calls of this method, or all of them.
    void CancelCalls(std::string_view method = {});
    bool HasPendingCall(std::string_view method) const;

protected:
    /// Once, inside the call that first makes its object active, even when the component is disabled.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, at the start of a frame, before its first `Tick`.
    virtual void Started() {}
    virtual void Disabled() {}
    /// Only after `Created`. Whatever is destroyed with it can still be used.
    virtual void Destroyed() {}

    virtual void AppPaused(bool /*paused*/) {}
    virtual void AppFocused(bool /*focused*/) {}
    virtual void AppQuitting() {}

private:
    friend class Application;
    friend class Destruction;
    friend class FrameHooks;
    friend class SceneObject;
    friend struct RoutineState;

    // The per-frame hooks. Override them freely; these defaults take the component off the hook's list for good.
    virtual void Tick();
    virtual void LateTick();
    virtual void FixedTick();
    virtual void DrawGui();

    /// Runs whichever of `Created`, `Enabled` and `Disabled` its state now calls for.
    void CatchUp();

    enum class EStage : uint8_t { BUILT, CREATING, CREATED, STARTED, DESTROYED };
    static constexpr size_t FRAME_HOOK_COUNT = 4;

    SceneObject* _sceneObject = nullptr;
    uint64_t _creationNumber = 0;
    /// Routines that were started in an earlier epoch have ended.
    uint32_t _routineEpoch = 0;
    /// Its place in each per-frame list, counted from 1; 0 when it is not listed.
    std::array<uint32_t, FRAME_HOOK_COUNT> _frameHookPlaces{};
    uint8_t _unusedFrameHooks = 0;
    EStage _lifeStage = EStage::BUILT;
    bool _ownEnabledFlag = true;
    bool _isBetweenEnabledAndDisabled = false;
    bool _isBeingDestroyed = false;
};

} // namespace Platform
