#pragma once

#include "engine/boot/InitialisationObject.h"
#include "game/GameDefines.h"
#include "services/ads/AdTypes.h"

namespace Velmor {
inline namespace GameDefines {

enum class EAdPlacementIDs {
    NULL_,
    OFFLINE_EARNINGS,
    AREA_CONSTRUCTION,
    SEND_SUB,
    MULTIPLY_REWARDS,
    SPEED_UP_RESEARCH,
    GULLY,
    INTERSTITIAL,
    RESEARCH_BOOSTER,
    INCOME_BOOSTER,
};

} // namespace GameDefines

/// The game's way to advertising. It wraps each ad in the game's rules: a save before a video, silence while an ad
/// plays, a stopped park clock behind an interstitial, and no videos during the tutorial.
class ProjectAdFacade : public InitialisationObject {
public:
    static constexpr std::string_view DEBUG_LOG_PREFIX = "[ProjectAdFacade] ";

    static void Initialise(bool showBanners);
    static void ProcessConfigData();
    bool _pIsInitialized() const { return _pIsFinished(); }

    /// `onContinue` hears once whether to grant the reward. False when nothing was started: it is then never called.
    static bool ShowRewardVideo(EAdPlacementIDs placementID, Callback<bool> onContinue);
    /// `onResult` runs once the request is over, be it blocked, failed or shown.
    static void CheckShowInterstitialAd(EAdPlacementIDs placement, Callback<> onResult = {});
    static bool IsPlacementReady(EAdPlacementIDs placementID);
    static bool IsPlacementShowing(EAdPlacementIDs placementID);

    static bool IsBannerAdAvailable(const std::string& placement);
    static void ShowBanner();
    static void HideBanner();
    static bool _pIsShowingBannerAd() { return _isShowingBannerAd; }

    static void RemoveAds();
    /// Callers then grant a video's reward without the video.
    static bool IsAdsRemoved();

    inline static Event<> _OnShowRewardVideo;
    /// Carries the placement's id. A skipped video counts too.
    inline static Event<const std::string&> _OnRewardVideoAdWatched;
    inline static AdRevenueEvent _OnAdRevenue;

private:
    void startInitialising() override;
    void Tick() override;

    static void UpdateBanner();

    inline static bool _wantBannerAd = false;
    inline static bool _isShowingBannerAd = false;

    bool _showBannerOnLaunch = false;
};

} // namespace Velmor
