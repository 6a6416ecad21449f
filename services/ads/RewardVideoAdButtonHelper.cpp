/*
 * Runs one press of a reward video button from the tap to the caller's result. A press must come
 * between OnButtonShown and OnButtonGone; it is then paid at once in FTUE mode or goes to
 * ShowVideo, which turns to the shared handler or, without one, to AdFacade. The answer returns
 * through OnVideoResult, which informs analytics and then calls the callback kept in
 * _onNextResult.
 */
#include "services/ads/RewardVideoAdButtonHelper.h"

#include "platform/ui/Button.h"
#include "services/ads/AdFacadeSettings.h"

namespace BrellowEngine {

void RewardVideoAdButtonHelper::Describe(Type<RewardVideoAdButtonHelper>& type)
{
    type.Field("_rvAdButtonId", &RewardVideoAdButtonHelper::_rvAdButtonId);
    type.Field("_useFTUEMode", &RewardVideoAdButtonHelper::_useFTUEMode);
    type.Field("_analyticsId", &RewardVideoAdButtonHelper::_analyticsId);
    type.Field("_placementID", &RewardVideoAdButtonHelper::_placementID).Mark(AdPlacementIDAttribute());
}

void RewardVideoAdButtonHelper::SetRewardVideoAdHandler(std::shared_ptr<IRewardVideoAdHandler> handler)
{
    _sRewardVideoAdHandler = std::move(handler);
}

void RewardVideoAdButtonHelper::SetAnalyticsEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler)
{
    _sAnalyticsEventHandler = std::move(eventHandler);
}

void RewardVideoAdButtonHelper::Setup(std::string rvAdButtonId, bool useFTUEMode, std::string analyticsId)
{
    _rvAdButtonId = std::move(rvAdButtonId);
    _useFTUEMode = useFTUEMode;
    _analyticsId = std::move(analyticsId);
}

void RewardVideoAdButtonHelper::Initialize()
{
    _button = GetComponent<Button>();
    _pressedCount = Store::GetInt(PressedCountKey(), _pressedCount);
}

Handle<Button> RewardVideoAdButtonHelper::_pButton() const
{
    return _button;
}

std::string RewardVideoAdButtonHelper::_pLogTag() const
{
    return fmt::format("[RewardVideoAdButtonHelper ({})] ", _rvAdButtonId);
}

void RewardVideoAdButtonHelper::_pPressedCount(int count)
{
    if (std::exchange(_pressedCount, count) != count)
        Store::SetInt(PressedCountKey(), count);
}

bool RewardVideoAdButtonHelper::_pIsRewardVideoAdReady() const
{
    if (_sRewardVideoAdHandler)
        return _sRewardVideoAdHandler->IsRewardVideoAdReady(_placementID);
    return AdFacade::_pInstance() && AdFacade::_pInstance()->IsPlacementReady(_placementID);
}

void RewardVideoAdButtonHelper::OnButtonShown()
{
    // A second call in a row is logged, but the event is still sent and the user action starts
    // afresh.
    if (std::exchange(_isShowingButton, true))
        Log::Error("{}OnButtonShown: Button already marked as shown", _pLogTag());
    if (_sAnalyticsEventHandler)
        _sAnalyticsEventHandler->OnRewardVideoAdButtonShown(*this);
    _otherUserActionId.clear();
    _userAction = EAnalyticsUserAction::NONE;
}

void RewardVideoAdButtonHelper::OnButtonGone()
{
    // The flag falls even without an analytics handler, and a second call in a row sends nothing.
    if (std::exchange(_isShowingButton, false) && _sAnalyticsEventHandler)
        _sAnalyticsEventHandler->OnRewardVideoAdButtonGone(*this, _userAction, _otherUserActionId);
}

void RewardVideoAdButtonHelper::OnOtherUserAction(const std::string& actionId)
{
    if (!_isShowingButton)
        return;
    // The last action wins: a press followed by another action is reported as OTHER, the reverse
    // as PRESS.
    _otherUserActionId = actionId;
    _userAction = EAnalyticsUserAction::OTHER;
}

void RewardVideoAdButtonHelper::OnButtonPressed(DAdResultCallback onResult)
{
    if (!_isShowingButton) {
        Log::Error("{}OnButtonPressed: Button not marked as shown", _pLogTag());
        return onResult(EAdResult::ERROR_STATE);
    }
    // The new callback hears OK_BLOCKED, while the one in _onNextResult keeps waiting for the
    // video.
    if (_isShowingAd)
        return onResult(EAdResult::OK_BLOCKED);

    _onNextResult = std::move(onResult);
    _userAction = EAnalyticsUserAction::PRESS;
    if (_pIsFTUEMode())
        _onNextResult.Take()(EAdResult::OK_COMPLETED);
    else
        ShowVideo();
    // Counted last, because _pIsFTUEMode needs the count from before this press: in FTUE mode 0
    // gives the free reward and becomes 1, so the next press goes to ShowVideo. A press that found
    // no ad counts too.
    _pPressedCount(_pressedCount + 1);
}

void RewardVideoAdButtonHelper::ShowVideo()
{
    if (!_sRewardVideoAdHandler && !AdFacade::_pInstance())
        return _onNextResult.Take()(EAdResult::ERROR_STATE);
    if (!_pIsRewardVideoAdReady())
        return _onNextResult.Take()(EAdResult::ERROR_NO_AD);

    // Raised before the show call. A result that came within the call would otherwise clear the
    // flag too early and leave it at true, blocking later presses.
    _isShowingAd = true;
    const DAdResultCallback onResult(this, &RewardVideoAdButtonHelper::OnVideoResult);
    if (_sRewardVideoAdHandler)
        _sRewardVideoAdHandler->ShowRewardVideoAd(_placementID, onResult);
    else
        AdFacade::_pInstance()->ShowPlacement(_placementID, onResult);
}

void RewardVideoAdButtonHelper::OnVideoResult(EAdResult result)
{
    _isShowingAd = false;
    // The local copy keeps the handler alive should one of these calls replace the shared one. The
    // start of the video is reported here as well, together with its end.
    if (const auto analytics = _sAnalyticsEventHandler; analytics && AdResult::WasAdShown(result)) {
        const bool isRewarded = AdResult::ShouldReward(result, true);
        analytics->OnRewardVideoAdStarted(*this);
        if (isRewarded)
            analytics->OnRewardVideoAdRewarded(*this);
        analytics->OnRewardVideoAdComplete(*this, isRewarded);
    }
    _onNextResult.Take()(result);
}

} // namespace BrellowEngine
