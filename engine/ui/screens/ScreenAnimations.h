/*
 * Answers the screen's questions about its animation from three things: the clip names, the last
 * state begun and whether the player is running. An empty clip name means that there is no tween
 * in that direction. Nothing resets the state when a clip runs out; the player's own report ends
 * the tween.
 */
#pragma once

#include "engine/core/Prelude.h"
#include "engine/ui/screens/IScreenTweener.h"
#include "platform/animation/ClipPlayer.h"

namespace BrellowEngine {

/// Brings a screen in and out with two clips of the clip player on its object. Either may be left out.
class ScreenAnimations : public Component, public IScreenTweener {
public:
    enum class EAnimState { NULL_, SHOW, EXIT };

    static void Describe(Type<ScreenAnimations>& type);

    bool _pIsAutoTweenIn() const override { return !_showScreenAnimID.empty(); }
    bool _pIsAutoTweenOut() const override { return !_exitScreenAnimID.empty(); }
    bool _pIsAutoTweenOutBlocking() const override { return _isExitScreenAnimBlocking; }
    bool _pIsTweeningIn() const override { return IsPlaying(EAnimState::SHOW); }
    bool _pIsTweeningOut() const override { return IsPlaying(EAnimState::EXIT); }
    void BeginAutoTweenIn() override { Play(EAnimState::SHOW, _showScreenAnimID); }
    void BeginAutoTweenOut() override { Play(EAnimState::EXIT, _exitScreenAnimID); }
    void ForceEndTween() override;

private:
    void Created() override { _animation = GetComponent<ClipPlayer>(); }
    // The state alone is not enough, as it stays at SHOW after the clip has ended. Without a
    // player this is false, so no tween is ever reported as running.
    bool IsPlaying(EAnimState state) const { return _animState == state && _animation && _animation->IsPlaying(); }
    void Play(EAnimState state, std::string_view clip);

    std::string _showScreenAnimID;
    std::string _exitScreenAnimID;
    bool _isExitScreenAnimBlocking = true;
    Handle<ClipPlayer> _animation;
    EAnimState _animState = EAnimState::NULL_;
};

} // namespace BrellowEngine
