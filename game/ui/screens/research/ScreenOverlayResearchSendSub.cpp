/*
 * Offers a free dive or one in return for a video, and keeps the park's clock paused while the
 * choice is open. Every button outcome closes the overlay and then tells the research manager
 * either to send the sub or to end the interaction, so a new way out has to do one of the two as
 * well.
 */
#include "game/ui/screens/research/ScreenOverlayResearchSendSub.h"

#include "engine/ui/widgets/ProjectButton.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/research/ResearchData.h"
#include "game/progression/research/ResearchManager.h"
#include "game/ui/screens/NumberFormat.h"
#include "game/ui/screens/VideoOffer.h"
#include "game/ui/screens/WidgetText.h"

namespace Velmor {

void ScreenOverlayResearchSendSub::Describe(Type<ScreenOverlayResearchSendSub>& type)
{
    using Self = ScreenOverlayResearchSendSub;
    type.Base<ScreenBase>();
    type.Field("_freeDiveTimeText", &Self::_freeDiveTimeText);
    type.Field("_adDiveTimeText", &Self::_adDiveTimeText);
    type.Field("_diveFreeBtn", &Self::_diveFreeBtn);
    type.Field("_adBtn", &Self::_adBtn);
    type.Field("_noAdsBtn", &Self::_noAdsBtn);
    type.Field("_adsNotReady", &Self::_adsNotReady);
    type.Method("BtnOnFreeDive", &Self::BtnOnFreeDive);
    type.Method("BtnOnAdDive", &Self::BtnOnAdDive);
    type.Method("BtnOnClose", &Self::BtnOnClose);
}

void ScreenOverlayResearchSendSub::OnInitialise()
{
    Overlay::OnInitialise();
    // This time comes from fixed data and is written once, whereas the free dive's time is asked
    // for at every showing.
    Widgets::SetText(_adDiveTimeText, Widgets::Duration(GameData::_pResearchData()->_subTimeAd));
}

void ScreenOverlayResearchSendSub::OnShowOverlay()
{
    Widgets::SetText(_freeDiveTimeText, Widgets::Duration(ResearchManager::GetFreeDiveTime()));
    _isWatchingAd = false;
    // True if this overlay is the one that pauses the clock, not if the clock was already paused.
    // When something else had stopped it, this stays false and leaving does not restart it.
    _wasTimePaused = !ParkManager::IsTimePaused();
    if (_wasTimePaused)
        ParkManager::PauseTime(true);
    VideoOffer::UpdateButtons(EAdPlacementIDs::SEND_SUB, false, _adBtn, _adsNotReady, _noAdsBtn);
}

void ScreenOverlayResearchSendSub::OnExitScreen()
{
    Overlay::OnExitScreen();
    // Reading the flag also clears it, so a repeated exit does not unpause a second time.
    if (std::exchange(_wasTimePaused, false))
        ParkManager::UnPauseTime();
}

void ScreenOverlayResearchSendSub::Tick()
{
    Overlay::Tick();
    VideoOffer::UpdateButtons(EAdPlacementIDs::SEND_SUB, _isWatchingAd, _adBtn, _adsNotReady, _noAdsBtn);
}

void ScreenOverlayResearchSendSub::BtnOnFreeDive()
{
    // While a video is running, its result decides the outcome.
    if (!IsOpen() || _isWatchingAd)
        return;
    Close();
    ResearchManager::_pInstance()->SendSub(false);
}

void ScreenOverlayResearchSendSub::BtnOnAdDive()
{
    if (!IsOpen())
        return;
    // Without ads the dive is granted at once, as if the video had been watched.
    if (ProjectAdFacade::IsAdsRemoved())
        return OnAdDiveComplete(true);
    // The first press sets the flag and passes, and another one stops here. The flag stays set
    // until the next showing.
    if (std::exchange(_isWatchingAd, true))
        return;
    if (!ProjectAdFacade::ShowRewardVideo(EAdPlacementIDs::SEND_SUB,
                                          {this, &ScreenOverlayResearchSendSub::OnAdDiveComplete})) {
        Log::Error("[ScreenOverlayResearchSendSub]  BtnOnWatchAdPressed: Failed to show ad");
        // A video that cannot start counts as unsuccessful: the overlay closes, the interaction
        // ends and no sub is sent.
        OnAdDiveComplete(false);
    }
}

void ScreenOverlayResearchSendSub::OnAdDiveComplete(bool success)
{
    Close();
    if (const Handle<ResearchManager> research = ResearchManager::_pInstance())
        success ? research->SendSub(true) : research->EndInteraction();
}

void ScreenOverlayResearchSendSub::BtnOnClose()
{
    if (!IsOpen())
        return;
    Close();
    ResearchManager::_pInstance()->EndInteraction();
}

} // namespace Velmor
