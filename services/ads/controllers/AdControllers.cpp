/*
 * Adds what ends each type of show. An interstitial ends when it closes and a banner when it is
 * hidden, both straight through OnResult; a reward video passes its events to RvResultHandler,
 * which calls back with the result.
 */
#include "services/ads/controllers/AdControllers.h"

namespace BrellowEngine {

void InterstitialAdController::OnClosed(const std::string& placementID)
{
    if (CheckIsServing(placementID, "OnClosed"))
        OnResult(_pCompletedResult());
}

bool BannerAdController::HideBanner(const std::string& placementID)
{
    if (!CheckIsServing(placementID, "HideBanner"))
        return false;
    const EAdState state = _pCurrentPlacementState();
    if (state == EAdState::SHOW_REQUESTED || state == EAdState::SHOWING) {
        // Hidden before OnResult, which calls the waiting callbacks: one of them may already show
        // the next banner.
        if (_pHideBanner)
            _pHideBanner(placementID);
        OnResult(_pCompletedResult());
    }
    return true;
}

void RewardVideoAdController::OnClosed(const std::string& placementID)
{
    if (CheckIsServing(placementID, "OnClosed"))
        _rvResultHandler.OnRewardVideoClosed();
}

void RewardVideoAdController::OnCompleted(const std::string& placementID)
{
    if (CheckIsServing(placementID, "OnCompleted"))
        _rvResultHandler.OnRewardVideoComplete();
}

void RewardVideoAdController::OnPreShowAd()
{
    // Set anew for each show, since the handler gives it up with each result or reset.
    _rvResultHandler._OnContinue = {this, [this](EAdResult result) { OnResult(result); }};
    _rvResultHandler.PreShowRewardVideo();
}

void RewardVideoAdController::OnResetEvents()
{
    AdControllerBase::OnResetEvents();
    _rvResultHandler.Reset();
}

} // namespace BrellowEngine
