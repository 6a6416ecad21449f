/*
 * Plays a tween by keeping one EAnimState beside the animator's SHOW parameter. Begin records the
 * direction and sets the parameter. End clears the record once the matching ANIM_EVENT method is
 * called, which ScreenAnimatorStateBehaviour does when the animator leaves the state it is
 * attached to.
 */
#include "engine/ui/screens/ScreenAnimator.h"

#include "platform/base/Hash.h"

namespace BrellowEngine {

void ScreenAnimator::Describe(Type<ScreenAnimator>& type)
{
    type.Field("_isAutoTweenIn", &ScreenAnimator::_isAutoTweenIn);
    type.Field("_isAutoTweenOut", &ScreenAnimator::_isAutoTweenOut);
    type.Field("_isAutoTweenOutBlocking", &ScreenAnimator::_isAutoTweenOutBlocking);
    type.Method("ANIM_EVENT_EndTweenIn", &ScreenAnimator::ANIM_EVENT_EndTweenIn);
    type.Method("ANIM_EVENT_EndTweenOut", &ScreenAnimator::ANIM_EVENT_EndTweenOut);
}

void ScreenAnimator::Begin(EAnimState state)
{
    _animState = state;
    if (_animator)
        _animator->SetBool(Hash::OfName("SHOW"), state == EAnimState::SHOW);
}

// An end that belongs to the other direction is ignored: if EXIT has already begun when the show
// state is left, _animState stays EXIT.
void ScreenAnimator::End(EAnimState state)
{
    if (_animState == state)
        _animState = EAnimState::NULL_;
}

void ScreenAnimatorStateBehaviour::Describe(Type<ScreenAnimatorStateBehaviour>& type)
{
    type.Base<StateBehaviour>();
    type.Field("_animationType", &ScreenAnimatorStateBehaviour::_animationType);
}

void ScreenAnimatorStateBehaviour::StateLeft(Animator& animator)
{
    const Handle<ScreenAnimator> screenAnimator = animator.GetComponent<ScreenAnimator>();
    if (!screenAnimator)
        Log::Error("[ScreenAnimatorStateBehaviour] Expected ScreenAnimator component");
    else if (_animationType == EAnimationType::TWEEN_IN)
        screenAnimator->ANIM_EVENT_EndTweenIn();
    else if (_animationType == EAnimationType::TWEEN_OUT)
        screenAnimator->ANIM_EVENT_EndTweenOut();
}

} // namespace BrellowEngine
