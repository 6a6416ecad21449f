/*
 * Scales an object up and back to its base scale, as a multiple of the scale found at creation.
 * TriggerPop sets the clock and queues a callback, and Tick then advances the pop through its two
 * stages until the callbacks are raised.
 */
#include "engine/ui/tweens/ScalePopper.h"

namespace BrellowEngine {

void ScalePopper::Describe(Type<ScalePopper>& type)
{
    type.Field("_popScale", &ScalePopper::_popScale);
    type.Field("_popTime", &ScalePopper::_popTime);
    type.Field("_unpopTime", &ScalePopper::_unpopTime);
    type.Field("_popEasing", &ScalePopper::_popEasing);
    type.Field("_unpopEasing", &ScalePopper::_unpopEasing);
    type.Method("TriggerPop", &ScalePopper::TriggerPopFromContent);
}

void ScalePopper::Pop(Handle<SceneObject> obj, float popScale, float popTime, float unpopTime,
                      Easing::EaseType popEasing, Easing::EaseType unpopEasing, Callback<> onEndPop)
{
    const Handle<ScalePopper> popper = obj->AddComponent<ScalePopper>();
    popper->_popScale = popScale;
    popper->_popTime = popTime;
    popper->_unpopTime = unpopTime;
    popper->_popEasing = popEasing;
    popper->_unpopEasing = unpopEasing;
    // A popper added in the middle of another's pop would take the swollen scale for the object's own.
    popper->_baseScale = obj->GetComponent<ScalePopper>()->_baseScale;
    popper->TriggerPop([popper, onEndPop] {
        Destroy(popper);
        onEndPop();
    });
}

void ScalePopper::TriggerPop(Callback<> onEnd)
{
    _isPopping = true;
    _popClock = 0;
    // Added, not replaced: callbacks of a pop that was started afresh stay queued and run when the
    // new one ends.
    _onNextPopEnd.Add(std::move(onEnd));
}

void ScalePopper::Tick()
{
    // Cuts off an easing that overshoots, so with a _popScale of 2 the factor stays between 1 and
    // 2.
    _currentScale = std::min(std::max(_isPopping ? AdvancePop() : 1, 1.f), _popScale);
    Owner().SetLocalScale(_currentScale * _baseScale);
}

float ScalePopper::AdvancePop()
{
    _popClock += Clock::DeltaTime();
    // With a _popTime of 0 this stage is skipped: a first tick of 0.05 seconds is already a
    // quarter into an _unpopTime of 0.2.
    if (_popClock < _popTime)
        return Easing::Ease(_popEasing, _popClock, _popTime, 1.f, _popScale);

    const float unpopClock = _popClock - _popTime;
    const float factor =
        unpopClock < _unpopTime ? Easing::Ease(_unpopEasing, unpopClock, _unpopTime, _popScale, 1.f) : 1;
    if (factor <= 1) {
        // Cleared before the callbacks, so that one of them can trigger the next pop.
        _isPopping = false;
        // The queue is emptied before it is raised, so a callback added meanwhile waits for the
        // next pop.
        std::exchange(_onNextPopEnd, {}).Raise();
    }
    return factor;
}

} // namespace BrellowEngine
