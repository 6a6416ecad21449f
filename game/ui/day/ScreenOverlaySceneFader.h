#pragma once

#include "engine/ui/screens/ScreenBase.h"
#include "game/Prelude.h"
#include "platform/animation/Tween.h"

namespace Velmor {

/// Covers the park between two days.
class ScreenOverlaySceneFader : public ScreenBaseT<ScreenOverlaySceneFader> {
public:
    static constexpr float FADE_TO_BLACK_DURATION = 0.5f;
    static constexpr float FADE_OUT_DURATION = 0.5f;

    static void Describe(Type<ScreenOverlaySceneFader>& type);

    Tween FadeToBlack();
    /// Closes the overlay when it is clear.
    void FadeToClear();

private:
    Tween Fade(float from, float to, float seconds);

    Handle<Group> _canvasGroup;
};

} // namespace Velmor
