/*
 * Counts a running dive down on screen and lets the player cut it short. Registration reads the
 * price and fills the fixed labels, showing the overlay draws the first state, and Tick then
 * refreshes it. The finishing buttons close nothing themselves: they end the timed event behind
 * ResearchManager, and the next Tick finds it inactive and closes. _isWatchingAd spans the time
 * from the press to OnAdComplete and keeps the video button disabled meanwhile.
 */
#include "game/ui/screens/research/ScreenOverlaySpeedUpResearch.h"

#include "engine/lifecycle/time/TimedEventController.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "game/park/data/GameData.h"
#include "game/progression/research/ResearchData.h"
#include "game/progression/research/ResearchManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/screens/NumberFormat.h"
#include "game/ui/screens/VideoOffer.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"

namespace Velmor {

using Widgets::SetText;

void ScreenOverlaySpeedUpResearch::Describe(Type<ScreenOverlaySpeedUpResearch>& type)
{
    using Self = ScreenOverlaySpeedUpResearch;
    type.Base<ScreenBase>();
    type.Field("_timeText", &Self::_timeText);
    type.Field("_progressBar", &Self::_progressBar);
    type.Field("_adBtn", &Self::_adBtn);
    type.Field("_finishBtn", &Self::_finishBtn);
    type.Field("_ftueBtn", &Self::_ftueBtn);
    type.Field("_adBtnText", &Self::_adBtnText);
    type.Field("_noAdBtnText", &Self::_noAdBtnText);
    type.Field("_finishBtnText", &Self::_finishBtnText);
    type.Field("_adsNotReady", &Self::_adsNotReady);
    type.Field("_noAdsBtn", &Self::_noAdsBtn);
    type.Method("BtnOnWatchAd", &Self::BtnOnWatchAd);
    type.Method("BtnOnFinishBtn", &Self::BtnOnFinishBtn);
    type.Method("BtnOnFtueBtn", &Self::BtnOnFtueBtn);
    type.Method("BtnOnClose", &Self::BtnOnClose);
}

void ScreenOverlaySpeedUpResearch::OnRegisterScreen()
{
    Overlay::OnRegisterScreen();
    const ResearchData& data = *GameData::_pResearchData();
    // The price is kept from registration on, so the label, the colour and the charge use the same
    // number.
    _gemCost = data._gemCost;
    for (const Handle<Label>& label : {_adBtnText, _noAdBtnText})
        SetText(label, "-" + Widgets::Duration(data._timeReduction));
    SetText(_finishBtnText, Widgets::Amount(_gemCost));
    // Paying with gems is the default. The tutorial has to ask for its own button through
    // ToggleFtueBtn(true).
    ToggleFtueBtn(false);
}

void ScreenOverlaySpeedUpResearch::ToggleFtueBtn(bool isActive)
{
    Widgets::Show(_ftueBtn, isActive);
    Widgets::Show(_finishBtn, !isActive);
}

void ScreenOverlaySpeedUpResearch::OnShowOverlay()
{
    VideoOffer::UpdateButtons(EAdPlacementIDs::SPEED_UP_RESEARCH, _isWatchingAd, _adBtn, _adsNotReady, _noAdsBtn);
    if (ResearchManager::_pExists())
        UpdateProgress();
}

void ScreenOverlaySpeedUpResearch::Tick()
{
    Overlay::Tick();
    if (!ResearchManager::_pExists())
        return;
    // UpdateButtons would bring the notice back, so the tutorial skips it. The buttons and the
    // price colour then stay as they were last set.
    if (FtueController::_pIsFtueActive())
        Widgets::Show(_adsNotReady, false);
    else
        UpdateButtons();

    if (TimedEventController::IsEventActive(ResearchManager::_pInstance().Get()))
        UpdateProgress();
    else
        Close();
}

void ScreenOverlaySpeedUpResearch::UpdateProgress()
{
    const ResearchManager& research = *ResearchManager::_pInstance();
    TimeSpan remaining;
    research.TryGetRemainingResearchTime(remaining);
    SetText(_timeText, Widgets::Duration(remaining.TotalSeconds()));
    // The bar fills with the time already spent: a dive of 600 seconds with 150 left shows 450 out
    // of 600.
    Widgets::SetProgress(_progressBar, research._pResearchTime() - remaining.TotalSeconds(), research._pResearchTime());
}

void ScreenOverlaySpeedUpResearch::UpdateButtons()
{
    // A balance equal to the price is enough, so 20 gems pay for a price of 20.
    _canFinishNow = _gemCost <= CurrencyController::_pGems();
    if (_adBtn)
        _adBtn->_pInteractable(!_isWatchingAd);
    if (_finishBtn)
        _finishBtn->_pInteractable(_canFinishNow);
    Widgets::ColourPrice(_finishBtnText, _canFinishNow);
    VideoOffer::UpdateButtons(EAdPlacementIDs::SPEED_UP_RESEARCH, _isWatchingAd, _adBtn, _adsNotReady, _noAdsBtn);
}

void ScreenOverlaySpeedUpResearch::BtnOnWatchAd()
{
    if (!ResearchManager::_pExists() || !IsOpen())
        return;
    // With ads removed the reduction is granted at once, before the flag is touched, as there is
    // no video to wait for.
    if (ProjectAdFacade::IsAdsRemoved())
        return OnAdComplete(true);
    // The exchange sets the flag and reports its old value, so a second press during a video does
    // nothing.
    if (std::exchange(_isWatchingAd, true))
        return;
    if (!ProjectAdFacade::ShowRewardVideo(EAdPlacementIDs::SPEED_UP_RESEARCH,
                                          {this, &ScreenOverlaySpeedUpResearch::OnAdComplete})) {
        Log::Error("[ScreenOverlaySpeedUpResearch]  OnAdBtn: Failed to show ad");
        // No video started, so the flag is cleared here. Otherwise the button would stay disabled
        // and later presses would be ignored.
        _isWatchingAd = false;
    }
}

void ScreenOverlaySpeedUpResearch::OnAdComplete(bool success)
{
    // Cleared after a failed video too, so that the player can try again.
    _isWatchingAd = false;
    if (const Handle<ResearchManager> research = ResearchManager::_pInstance(); research && success)
        TimedEventController::DeductFromEventTime(research.Get(), GameData::_pResearchData()->_timeReduction);
}

void ScreenOverlaySpeedUpResearch::BtnOnFinishBtn()
{
    const Handle<ResearchManager> research = ResearchManager::_pInstance();
    TimeSpan remaining;
    // A dive with no time left must not cost gems, even if the overlay has not closed yet.
    const bool isDiving = research && research->TryGetRemainingResearchTime(remaining) && remaining > TimeSpan::Zero();
    // The balance is read afresh, as _canFinishNow dates from the last UpdateButtons.
    if (!isDiving || _gemCost > CurrencyController::_pGems())
        return;
    CurrencyController::DeductGems(_gemCost);
    TimedEventController::ForceEventFinished(research.Get());
}

void ScreenOverlaySpeedUpResearch::BtnOnFtueBtn()
{
    // Ends the dive without looking at the gems or the remaining time.
    if (const Handle<ResearchManager> research = ResearchManager::_pInstance())
        TimedEventController::ForceEventFinished(research.Get());
}

} // namespace Velmor
