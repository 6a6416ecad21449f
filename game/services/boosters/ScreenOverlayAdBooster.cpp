/*
 * Draws the time left on both boosts and carries a button press through to its reward. A press
 * goes to WatchAd, which reports success at once when ads are removed and otherwise asks for a
 * rewarded video. The result reaches OnWatchAdComplete, which adds time to the booster and redraws
 * the bars. Between request and result _isWatchingAd is set, so further presses do nothing.
 */
#include "game/services/boosters/ScreenOverlayAdBooster.h"

#include "engine/lifecycle/time/TimedEventController.h"
#include "game/services/boosters/AdIncomeBooster.h"
#include "game/services/boosters/AdResearchBooster.h"
#include "game/tutorial/FtueController.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

// A boost that is not running has no time left to measure, so an empty track would only look broken.
void RefreshBar(Handle<AdBooster> booster, SceneObject& bar, Label& expiry, Handle<SceneObject> track)
{
    // A missing booster counts as one that is not running, so its bar shrinks to zero width.
    const bool isRunning = booster && booster->IsRunning();
    Vec3 scale = bar.LocalScale();
    // Half of the time left gives a scale of 0.5; the clamp keeps the bar within its full width.
    scale.x = isRunning ? Math::Clamp01(booster->_pRemainingNormal()) : 0;
    bar.SetLocalScale(scale);
    expiry.Owner().SetActive(isRunning);
    if (track)
        track->SetActive(isRunning);
    if (isRunning)
        expiry.SetText(TimedEventController::TimeSpanFormattedString(booster->_pRemaingTime()));
}

} // namespace

void ScreenOverlayAdBooster::Describe(Type<ScreenOverlayAdBooster>& type)
{
    type.Base<ScreenBase>();
    type.Field("_imgIncomeBar", &ScreenOverlayAdBooster::_imgIncomeBar);
    type.Field("_imgResearchBar", &ScreenOverlayAdBooster::_imgResearchBar);
    type.Field("_txtIncomeExpiry", &ScreenOverlayAdBooster::_txtIncomeExpiry);
    type.Field("_txtResearchExpiry", &ScreenOverlayAdBooster::_txtResearchExpiry);
    type.Field("_incomeTrack", &ScreenOverlayAdBooster::_incomeTrack);
    type.Field("_researchTrack", &ScreenOverlayAdBooster::_researchTrack);
    type.Method("OnIncomeRVClicked", &ScreenOverlayAdBooster::OnIncomeRVClicked);
    type.Method("OnResearchRVClicked", &ScreenOverlayAdBooster::OnResearchRVClicked);
    type.Method("OnCloseClicked", &ScreenOverlayAdBooster::OnCloseClicked);
}

void ScreenOverlayAdBooster::OnShowScreen()
{
    ScreenBase::OnShowScreen();
    RefreshBars();
    // Showing the screen again frees both buttons, even if an earlier video never reported back.
    _isWatchingAd = false;
}

void ScreenOverlayAdBooster::Tick()
{
    ScreenBase::Tick();
    _updateTimer += Clock::DeltaTime();
    if (_updateTimer > UPDATE_FREQ) {
        _updateTimer = 0;
        RefreshBars();
    }
    // A lesson that becomes active closes the screen. The tween check keeps EndFlow from being
    // called again on each frame of the closing.
    if (FtueController::_pIsFtueActive() && _pCurrentTweenType() != ScreenTweenType::TweenOut)
        EndFlow();
}

void ScreenOverlayAdBooster::RefreshBars()
{
    // The bars and labels must be assigned, as they are dereferenced here; the tracks may be
    // empty.
    RefreshBar(AdIncomeBooster::_pInstance(), *_imgIncomeBar, *_txtIncomeExpiry, _incomeTrack);
    RefreshBar(AdResearchBooster::_pInstance(), *_imgResearchBar, *_txtResearchExpiry, _researchTrack);
}

void ScreenOverlayAdBooster::OnIncomeRVClicked()
{
    WatchAd(EAdPlacementIDs::INCOME_BOOSTER, {this, &ScreenOverlayAdBooster::OnWatchIncomeAdComplete});
}

void ScreenOverlayAdBooster::OnResearchRVClicked()
{
    WatchAd(EAdPlacementIDs::RESEARCH_BOOSTER, {this, &ScreenOverlayAdBooster::OnWatchResearchAdComplete});
}

void ScreenOverlayAdBooster::WatchAd(EAdPlacementIDs placement, Callback<bool> onComplete)
{
    if (ProjectAdFacade::IsAdsRemoved())
        return onComplete(true);
    // Sets the flag and tests its old value in one step. Both placements share it, so a running
    // income video also blocks the research button.
    if (std::exchange(_isWatchingAd, true))
        return;
    if (!ProjectAdFacade::ShowRewardVideo(placement, std::move(onComplete))) {
        Log::Error("[ScreenOverlayAdBooster]  BtnOnWatchAdPressed: Failed to show ad");
        // Lets the player try again without reopening the screen.
        _isWatchingAd = false;
    }
}

void ScreenOverlayAdBooster::OnWatchIncomeAdComplete(bool giveReward)
{
    OnWatchAdComplete(AdIncomeBooster::_pInstance(), giveReward);
}

void ScreenOverlayAdBooster::OnWatchResearchAdComplete(bool giveReward)
{
    OnWatchAdComplete(AdResearchBooster::_pInstance(), giveReward);
}

void ScreenOverlayAdBooster::OnWatchAdComplete(Handle<AdBooster> booster, bool giveReward)
{
    // Cleared whatever the result, so that a video that earned no reward can be followed by
    // another.
    _isWatchingAd = false;
    if (giveReward && booster) {
        booster->AddTime();
        RefreshBars();
    }
}

} // namespace Velmor
