/*
 * Presents the sum given to Configure and pays it from whichever button is tapped, then closes.
 * Configure must come before the overlay is shown, because the text is formatted only then. The
 * video button pays at once when ads are removed, and otherwise waits for the video's answer.
 */
#include "game/ui/screens/goals/ScreenOverlayGoalComplete.h"

#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "game/services/ads/ProjectAdFacade.h"
#include "game/ui/screens/WidgetText.h"
#include "platform/base/Text.h"

namespace Velmor {

void ScreenOverlayGoalComplete::Describe(Type<ScreenOverlayGoalComplete>& type)
{
    type.Base<ScreenBase>();
    type.Field("_contentText", &ScreenOverlayGoalComplete::_contentText);
    type.Field("_transOkButton", &ScreenOverlayGoalComplete::_transOkButton);
    type.Field("_transRVButton", &ScreenOverlayGoalComplete::_transRVButton);
    type.Method("OnOkClicked", &ScreenOverlayGoalComplete::OnOkClicked);
    type.Method("OnRVClicked", &ScreenOverlayGoalComplete::OnRVClicked);
}

void ScreenOverlayGoalComplete::OnShowOverlay()
{
    Widgets::SetText(_contentText,
                     Text::Format(ProjectLocalisationFacade::GetLocalisedText("GOALS_INVESTOR"), _amount));
    // Cleared on each showing, since nothing else resets it after a video.
    _isWatchingAd = false;
}

void ScreenOverlayGoalComplete::OnOkClicked()
{
    GiveRewardWithFX(_transOkButton);
}

void ScreenOverlayGoalComplete::OnRVClicked()
{
    if (ProjectAdFacade::IsAdsRemoved())
        return GiveRewardWithFX(_transRVButton);
    // Of two quick taps, the second finds the flag already set and asks for no second video.
    if (!IsOpen() || std::exchange(_isWatchingAd, true))
        return;

    // A video that earns no reward closes the overlay without paying.
    const auto onContinue = [this](bool giveReward) { giveReward ? GiveRewardWithFX(_transRVButton) : Close(); };
    if (!ProjectAdFacade::ShowRewardVideo(EAdPlacementIDs::MULTIPLY_REWARDS, {this, onContinue})) {
        Log::Error("[ScreenOverlayGoalComplete]  BtnOnWatchAdPressed: Failed to show ad");
        Close();
    }
}

void ScreenOverlayGoalComplete::GiveRewardWithFX(Handle<SceneObject> start)
{
    PayUpTo(ECurrencyType::MONEY, _amount, start);
    Close();
}

} // namespace Velmor
