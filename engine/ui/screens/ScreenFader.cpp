/*
 * One routine at a time moves the group's alpha, once per frame; a new request stops the old
 * routine first.
 */
#include "engine/ui/screens/ScreenFader.h"

namespace BrellowEngine {

void ScreenFader::BeginFade(EFadeState state, Callback<> onComplete)
{
    if (!_canvasGroup)
        _canvasGroup = Owner().GetOrAddComponent<Group>();
    _corountine.Stop();
    _corountine = StartRoutine(FadeRoutine(state, std::move(onComplete)));
}

Routine ScreenFader::FadeRoutine(EFadeState state, Callback<> onComplete)
{
    const float target = state == EFadeState::IN ? 1 : 0;
    for (float elapsed = 0; elapsed < DURATION;) {
        elapsed += Clock::DeltaTime();
        // A quarter of a second into OUT, the alpha is 0.75.
        _canvasGroup->SetAlpha(Math::MoveTowards(1 - target, target, elapsed / DURATION));
        co_await NextFrame();
    }
    // Cleared first, so that the callback sees no fade running and may start one.
    _corountine = {};
    onComplete();
}

} // namespace BrellowEngine
