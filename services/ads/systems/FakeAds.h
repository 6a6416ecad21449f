/*
 * Offers prepare, show and query calls for three kinds of ad, each with a state of its own. A
 * prepare call returns without waiting for the ad and reports through `onReady`; a show call
 * before that logs an error and calls nothing back. The one instance is reached through
 * _pInstance(), once Created() has run.
 */
#pragma once

#include "services/ads/AdTypes.h"

namespace BrellowEngine {

/// A network for developers: a plain button over the whole screen in place of an ad, and one along the bottom edge in
/// place of a banner.
class FakeAds : public Component {
public:
    static constexpr std::string_view LOG_TAG = "[FakeAds] ";

    static void Describe(Type<FakeAds>& type);
    static Handle<FakeAds> _pInstance() { return _instance; }

    void PrepareInterstitial(Callback<> onReady) { StartRoutine(Prepare(&FakeAds::_interstitialState, onReady)); }
    void PrepareBanner(Callback<> onReady) { StartRoutine(Prepare(&FakeAds::_bannerState, onReady)); }
    void PrepareRewardVideo(Callback<> onReady) { StartRoutine(Prepare(&FakeAds::_rewardVideoState, onReady)); }

    // Only the banner can be clicked.
    void ShowInterstitial(Callback<> onShown, Callback<> onClick, Callback<> onContinue);
    void ShowRewardVideo(Callback<> onShown, Callback<> onClick, Callback<> onContinue, Callback<> onComplete);
    void ShowBanner(Callback<> onShown, Callback<> onClick);
    void HideBanner() { _bannerState = EAdState::READY; }

    // READY alone counts, so these are false while an ad is requested or showing.
    bool _pInterstitialReady() const { return _interstitialState == EAdState::READY; }
    bool _pBannerReady() const { return _bannerState == EAdState::READY; }
    bool _pRewardVideoReady() const { return _rewardVideoState == EAdState::READY; }
    bool _pInterstitialShowing() const { return _interstitialState == EAdState::SHOWING; }
    bool _pBannerShowing() const { return _bannerState == EAdState::SHOWING; }
    bool _pRewardVideoShowing() const { return _rewardVideoState == EAdState::SHOWING; }

private:
    void Created() override;
    void Tick() override;
    void DrawGui() override;

    Routine Prepare(EAdState FakeAds::* state, Callback<> onReady);
    static bool CheckLoaded(EAdState state, std::string_view operation);
    // Keeps `state` by reference until the ad is closed, so it must be a member of this object.
    void ShowFullScreenAd(EAdState& state, std::string text, Callback<> onShown, Callback<> onClosed);
    void BeginFullScreenAdGUI(std::string text, Callback<> onOpened, Callback<> onClosed);
    void DrawFullScreenAd();

    inline static Handle<FakeAds> _instance;

    // Seconds from a prepare call to `onReady`.
    float _adPrepareTime = 0;

    EAdState _interstitialState = EAdState::NOT_READY;
    EAdState _bannerState = EAdState::NOT_READY;
    EAdState _rewardVideoState = EAdState::NOT_READY;
    // Kept for as long as the banner shows, since it can be clicked more than once.
    Callback<> _onBannerClick;
    // One flag for both full-screen kinds, so they cannot overlap.
    bool _isShowingFullScreenAdGUI = false;
    std::string _fullScreenAdGUIText;
    /// Until it can be closed.
    float _fullScreenAdGUITimer = 0;
    // Each is called once per ad and is then gone from its member.
    Callback<> _onFullScreenAdGUIOpened;
    Callback<> _onFullScreenAdGUIClosed;
};

} // namespace BrellowEngine
