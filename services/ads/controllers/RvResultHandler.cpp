/*
 * Settles a video from two flags: a reward and then a close, or a close and then a reward before
 * the next Update, give OK_COMPLETED, while a close alone gives OK_SKIPPED at that Update.
 */
#include "services/ads/controllers/RvResultHandler.h"

namespace BrellowEngine {

bool RvResultHandler::PreShowRewardVideo()
{
    if (_isWaitingForOnContinue) {
        Log::Warning("{}PreShowRewardVideo: The previous reward ad is still being processed (fallback)", LOG_TAG);
        return false;
    }
    if (_isDelayingOnContinue) {
        Log::Warning("{}ShowRewardVideo: The previous reward ad is still being processed (delayed)", LOG_TAG);
        return false;
    }
    _isWaitingForOnContinue = true;
    _giveRewardOnClose = false;
    return true;
}

void RvResultHandler::OnRewardVideoClosed()
{
    _isWaitingForOnContinue = false;
    if (_giveRewardOnClose)
        Continue(EAdResult::OK_COMPLETED);
    else
        _isDelayingOnContinue = true;
}

void RvResultHandler::OnRewardVideoComplete()
{
    if (_isDelayingOnContinue)
        Continue(EAdResult::OK_COMPLETED);
    else
        _giveRewardOnClose = true;
}

void RvResultHandler::Update()
{
    if (_isDelayingOnContinue)
        Continue(EAdResult::OK_SKIPPED);
}

void RvResultHandler::Continue(EAdResult result)
{
    // Lowered first, so that a later Update does not answer again.
    _isDelayingOnContinue = false;
    // Taken out before the call, which for RewardVideoAdController leads to Reset and so
    // overwrites this object.
    _OnContinue.Take()(result);
}

} // namespace BrellowEngine
