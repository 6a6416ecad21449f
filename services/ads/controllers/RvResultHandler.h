#pragma once

#include "services/ads/AdTypes.h"

namespace BrellowEngine {

/// Decides whether a video was completed or skipped. Networks report the reward and the close in either order, so a
/// close without a reward waits for the next `Update` before it counts as a skip.
class RvResultHandler {
public:
    static constexpr std::string_view LOG_TAG = "[RvResultHandler] ";

    /// False while the previous video has no result.
    bool PreShowRewardVideo();
    void OnRewardVideoClosed();
    void OnRewardVideoComplete();
    void Update();
    void Continue(EAdResult result);
    /// Forgets the video, so that its reward cannot pay for the next one.
    void Reset() { *this = {}; }

    DAdResultCallback _OnContinue;

private:
    bool _isWaitingForOnContinue = false;
    bool _giveRewardOnClose = false;
    bool _isDelayingOnContinue = false;
};

} // namespace BrellowEngine
