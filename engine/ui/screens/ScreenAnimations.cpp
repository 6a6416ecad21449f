/*
 * Starts and stops the clips, and records which was started last so that the queries can tell
 * showing from leaving.
 */
#include "engine/ui/screens/ScreenAnimations.h"

namespace BrellowEngine {

void ScreenAnimations::Describe(Type<ScreenAnimations>& type)
{
    type.Field("_showScreenAnimID", &ScreenAnimations::_showScreenAnimID);
    type.Field("_exitScreenAnimID", &ScreenAnimations::_exitScreenAnimID);
    type.Field("_isExitScreenAnimBlocking", &ScreenAnimations::_isExitScreenAnimBlocking);
}

void ScreenAnimations::Play(EAnimState state, std::string_view clip)
{
    _animState = state;
    if (_animation)
        _animation->PlayClip(clip);
}

void ScreenAnimations::ForceEndTween()
{
    // Both tweening queries are false from here on, with or without a clip player.
    _animState = EAnimState::NULL_;
    if (_animation)
        _animation->Stop();
}

} // namespace BrellowEngine
