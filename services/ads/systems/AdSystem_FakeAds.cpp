/*
 * Joins the base class's three ad controllers to the one `FakeAds` instance. Created() sets their
 * hooks, which pass each ready, prepare and show request on; the events come back through
 * callbacks made by Tell(). The instance is fetched anew on each request, so setting the hooks
 * does not need it yet.
 */
#include "services/ads/systems/AdSystem_FakeAds.h"

#include "services/ads/systems/FakeAds.h"

namespace BrellowEngine {
namespace {

/// Tells the controller of an event of the placement that it is serving.
template <class Controller, class Method>
Callback<> Tell(Controller& controller, Method event)
{
    // The event gets a default-made argument, as `FakeAds` names no placement. The controller is
    // held by reference and must outlive the callback, which may run seconds after the request.
    return {&controller, [&controller, event] { (controller.*event)({}); }};
}

} // namespace

void AdSystem_FakeAds::Describe(Type<AdSystem_FakeAds>& type)
{
    type.Base<AdSystemBase>();
    type.Field("_fakeAdsOnDevice", &AdSystem_FakeAds::_fakeAdsOnDevice);
}

void AdSystem_FakeAds::Created()
{
    PlugInInterstitials();
    PlugInBanner();
    PlugInRewardVideos();
}

void AdSystem_FakeAds::PlugInInterstitials()
{
    using Ads = InterstitialAdController;
    Ads& ads = _interstitialAdController;
    ads._pAdReady = [](auto&) { return FakeAds::_pInstance()->_pInterstitialReady(); };
    ads._pPrepareAd = [&ads](auto&) { FakeAds::_pInstance()->PrepareInterstitial(Tell(ads, &Ads::OnReady)); };
    ads._pShowAd = [&ads](auto&) {
        FakeAds::_pInstance()->ShowInterstitial(Tell(ads, &Ads::OnShown), Tell(ads, &Ads::OnClicked),
                                                Tell(ads, &Ads::OnClosed));
    };
}

void AdSystem_FakeAds::PlugInBanner()
{
    using Ads = BannerAdController;
    Ads& ads = _bannerAdController;
    ads._pAdReady = [](auto&) { return FakeAds::_pInstance()->_pBannerReady(); };
    ads._pPrepareAd = [&ads](auto&) { FakeAds::_pInstance()->PrepareBanner(Tell(ads, &Ads::OnReady)); };
    // There is no closed event to pass: a banner stays until `_pHideBanner` is called.
    ads._pShowAd = [&ads](auto&) {
        FakeAds::_pInstance()->ShowBanner(Tell(ads, &Ads::OnShown), Tell(ads, &Ads::OnClicked));
    };
    ads._pHideBanner = [](auto&) { FakeAds::_pInstance()->HideBanner(); };
}

void AdSystem_FakeAds::PlugInRewardVideos()
{
    using Ads = RewardVideoAdController;
    Ads& ads = _rewardVideoAdController;
    ads._pAdReady = [](auto&) { return FakeAds::_pInstance()->_pRewardVideoReady(); };
    ads._pPrepareAd = [&ads](auto&) { FakeAds::_pInstance()->PrepareRewardVideo(Tell(ads, &Ads::OnReady)); };
    // Closing a video makes `FakeAds` call the last two in turn, closed and then completed.
    ads._pShowAd = [&ads](auto&) {
        FakeAds::_pInstance()->ShowRewardVideo(Tell(ads, &Ads::OnShown), Tell(ads, &Ads::OnClicked),
                                               Tell(ads, &Ads::OnClosed), Tell(ads, &Ads::OnCompleted));
    };
}

} // namespace BrellowEngine
