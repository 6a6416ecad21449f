/*
 * Fades a canvas group to opaque and back to clear, ending its own flow once clear.
 */
#include "game/ui/day/ScreenOverlaySceneFader.h"

namespace Velmor {

void ScreenOverlaySceneFader::Describe(Type<ScreenOverlaySceneFader>& type)
{
    type.Base<ScreenBase>();
    type.Field("_canvasGroup", &ScreenOverlaySceneFader::_canvasGroup);
}

Tween ScreenOverlaySceneFader::FadeToBlack()
{
    return Fade(0, 1, FADE_TO_BLACK_DURATION);
}

void ScreenOverlaySceneFader::FadeToClear()
{
    Fade(1, 0, FADE_OUT_DURATION).OnComplete({this, [this] { EndFlow(); }});
}

Tween ScreenOverlaySceneFader::Fade(float from, float to, float seconds)
{
    // Two tweens on one group would fight over its alpha, so the running one is stopped before the
    // start value is set.
    Tween::KillAll(_canvasGroup);
    _canvasGroup->SetAlpha(from);
    return Tween::Fade(_canvasGroup, to, seconds);
}

} // namespace Velmor
