/*
 * Adjusts the screen when components or start-up jobs begin: its size, frame rate and whether it
 * stays awake.
 */
#include "engine/boot/fidelity/DisplaySettings.h"

#include "engine/boot/fidelity/FidelityFacade.h"
#include "platform/render/Quality.h"
#include "platform/render/Screen.h"

namespace BrellowEngine {

void GraphicsLimiter::Started()
{
    constexpr int LIMITED_FRAME_RATE = 30;

    // Working with the short and long side makes the limits the same in portrait and landscape.
    const int shortSide = std::min(Screen::Width(), Screen::Height());
    const int longSide = std::max(Screen::Width(), Screen::Height());
    // A screen below the low target is left alone entirely, frame rate included.
    if (shortSide < LOW_DEFAULT)
        return;

    // The middle target needs a short side above 1080, so exactly 1080 drops to 720. On a device
    // that is not low-fidelity, 2560 by 1440 becomes 1920 by 1080.
    const int targetShort = shortSide > MED_DEFAULT && !FidelityFacade::_pIsLowFidelity() ? MED_DEFAULT : LOW_DEFAULT;
    const auto targetLong = static_cast<int>(std::nearbyint(static_cast<float>(longSide) / shortSide * targetShort));
    if (Screen::Width() >= Screen::Height())
        Screen::SetSize(targetLong, targetShort);
    else
        Screen::SetSize(targetShort, targetLong);

    Clock::SetTargetFrameRate(LIMITED_FRAME_RATE);
    Screen::SetKeepsAwake(true);
    Quality::SetVerticalSync(false);
}

void ScreenResolutionSetter::Describe(Type<ScreenResolutionSetter>& type)
{
    type.Base<InitialisationObject>();
    type.Field("_maxHeight", &ScreenResolutionSetter::_maxHeight);
}

void ScreenResolutionSetter::startInitialising()
{
    if (Screen::Height() > _maxHeight) {
        // One factor for both sides keeps the proportions: 1080 by 2400 becomes 864 by 1920.
        const float factor = static_cast<float>(_maxHeight) / Screen::Height();
        Screen::SetSize(static_cast<int>(Screen::Width() * factor), static_cast<int>(Screen::Height() * factor));
    }
    _currentState = InitialisationState::FINISHED;
}

void SetScreenSleepTimeout::Describe(Type<SetScreenSleepTimeout>& type)
{
    type.Field("_sleepTimeout", &SetScreenSleepTimeout::_sleepTimeout);
}

void SetScreenSleepTimeout::Created()
{
    Screen::SetKeepsAwake(_sleepTimeout == NEVER_SLEEP);
}

} // namespace BrellowEngine
