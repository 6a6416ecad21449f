/*
 * Lets an animator play a screen's tweens, which ScreenBase starts and then polls through
 * IScreenTweener. A tween counts as running while its direction is recorded in _animState and the
 * animator is in transition, so clearing the record is enough to end it. The state behaviour does
 * that from the animator's side by calling the matching ANIM_EVENT method.
 */
#pragma once

#include "engine/core/Prelude.h"
#include "engine/ui/screens/IScreenTweener.h"
#include "platform/animation/AnimationSet.h"
#include "platform/animation/Animator.h"

namespace BrellowEngine {

/// Brings a screen in and out through the parameter "SHOW" of the animator on its object.
class ScreenAnimator : public Component, public IScreenTweener {
public:
    enum class EAnimState { NULL_, SHOW, EXIT };

    static void Describe(Type<ScreenAnimator>& type);

    bool _pIsAutoTweenIn() const override { return _isAutoTweenIn; }
    bool _pIsAutoTweenOut() const override { return _isAutoTweenOut; }
    bool _pIsAutoTweenOutBlocking() const override { return _isAutoTweenOutBlocking; }
    bool _pIsTweeningIn() const override { return IsMoving(EAnimState::SHOW); }
    bool _pIsTweeningOut() const override { return IsMoving(EAnimState::EXIT); }
    void BeginAutoTweenIn() override { Begin(EAnimState::SHOW); }
    void BeginAutoTweenOut() override { Begin(EAnimState::EXIT); }
    // Clears the record alone; SHOW and the animator's own playback stay as they are.
    void ForceEndTween() override { _animState = EAnimState::NULL_; }

    void ANIM_EVENT_EndTweenIn() { End(EAnimState::SHOW); }
    void ANIM_EVENT_EndTweenOut() { End(EAnimState::EXIT); }

private:
    void Created() override { _animator = GetComponent<Animator>(); }
    // Without an animator neither direction is ever moving, so ScreenBase has nothing to wait for
    // and completes on its next Tick.
    bool IsMoving(EAnimState state) const { return _animState == state && _animator && _animator->IsInTransition(); }
    void Begin(EAnimState state);
    void End(EAnimState state);

    bool _isAutoTweenIn = false;
    bool _isAutoTweenOut = false;
    bool _isAutoTweenOutBlocking = false;
    Handle<Animator> _animator;
    EAnimState _animState = EAnimState::NULL_;
};

/// Ends a `ScreenAnimator`'s tween when the state that carries this is left.
class ScreenAnimatorStateBehaviour : public StateBehaviour {
public:
    enum class EAnimationType { NULL_, TWEEN_IN, TWEEN_OUT };

    static void Describe(Type<ScreenAnimatorStateBehaviour>& type);

    void StateLeft(Animator& animator) override;

private:
    EAnimationType _animationType = EAnimationType::NULL_;
};

} // namespace BrellowEngine
