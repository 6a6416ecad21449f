/*
 * Turns requests of the base class's controllers into calls of `AdMediation`, and its notices back
 * into controller events. Created() sets the hooks for the way out; Enabled() subscribes to the
 * way back, which ends at OnNotice(). Initialise() starts the configured ad types and needs the
 * age by then, as it reads the app key. Revenue takes a path of its own, from OnImpression() to
 * `_onAdRevenue`.
 */
#include "services/ads/systems/AdSystem_IronSource.h"

#include "services/ads/AdFacade.h"

namespace BrellowEngine {
namespace {

// Read both ways: from type to unit when starting, and from unit to type when reporting revenue.
const OrderedMap<EAdType, std::string_view> _sAdUnitsDict{
    {EAdType::INTERSTITIAL, AdMediation::InterstitialUnit},
    {EAdType::BANNER, AdMediation::BannerUnit},
    {EAdType::REWARD_VIDEO, AdMediation::VideoUnit},
};

// Indexed by the number of this class's `EBannerSize`, so the order must match: SMART is 3 and
// gives FITTED.
constexpr std::array _sBannerSizes{AdMediation::EBannerSize::STANDARD, AdMediation::EBannerSize::LARGE,
                                   AdMediation::EBannerSize::RECTANGLE, AdMediation::EBannerSize::FITTED};

EAdType AdTypeOfUnit(std::string_view unit)
{
    for (const auto& [type, name] : _sAdUnitsDict)
        if (name == unit)
            return type;
    return EAdType::NULL_;
}

} // namespace

void AdSystem_IronSource::Describe(Type<AdSystem_IronSource>& type)
{
    using Self = AdSystem_IronSource;
    type.Base<AdSystemBase>();
    type.Field("_appKeyAndroid", &Self::_appKeyAndroid);
    type.Field("_appKey_iOS", &Self::_appKey_iOS);
    type.Field("_isEnableChildAppKeys", &Self::_isEnableChildAppKeys);
    type.Field("_appKeyAndroid_Child", &Self::_appKeyAndroid_Child);
    type.Field("_appKey_iOS_Child", &Self::_appKey_iOS_Child);
    type.Field("_maxChildAge", &Self::_maxChildAge);
    type.Field("_adTypes", &Self::_adTypes);
    type.Field("_bannerSize", &Self::_bannerSize);
    type.Field("_bannerPos", &Self::_bannerPos);
}

void AdSystem_IronSource::Created()
{
    _pInterstitialAdReady([](auto&) { return AdMediation::IsInterstitialReady(); });
    _pPrepareInterstitialAd([](auto&) { AdMediation::LoadInterstitial(); });
    _pShowInterstitialAd([this](auto& id) { AdMediation::ShowInterstitial(ValidatePlacementId(id)); });

    _pShowBannerAd([this](auto&) { ShowBanner(); });
    _pHideBannerAd([](auto&) { AdMediation::HideBanner(); });

    _pRewardVideoAdReady([](auto&) { return AdMediation::IsVideoAvailable(); });
    _pShowRewardVideoAd([this](auto& id) { AdMediation::ShowVideo(ValidatePlacementId(id)); });
}

void AdSystem_IronSource::Enabled()
{
    AdMediation::OnNotice.Add(this, &AdSystem_IronSource::OnNotice);
    AdMediation::OnImpression.Add(this, &AdSystem_IronSource::OnImpression);
}

void AdSystem_IronSource::Disabled()
{
    AdMediation::OnNotice.RemoveAll(this);
    AdMediation::OnImpression.RemoveAll(this);
}

const std::string& AdSystem_IronSource::_pAppKey() const
{
    // With a `_maxChildAge` of 12, age 12 takes the child key and 13 the other. With the switch
    // off, age plays no part.
    return _isEnableChildAppKeys && _userAge <= _maxChildAge ? _appKeyAndroid_Child : _appKeyAndroid;
}

bool AdSystem_IronSource::Initialise(Callback<> onComplete)
{
    AdMediation::SetDebugOutput(false);
    // Passed on before any unit starts. Without an answer nothing is set, so an open question does
    // not go out as a refusal.
    if (AdFacade::_pHasPersonalizedAdConsentAnswer())
        AdMediation::SetConsent(AdFacade::_pHasPersonalizedAdConsent());
    // An unexpected type is logged and skipped; the others still start.
    for (const EAdType adType : _adTypes) {
        if (const std::string_view* unit = _sAdUnitsDict.Find(adType))
            AdMediation::Initialise(_pAppKey(), {std::string(*unit)});
        else
            Log::Error("{}Unexpected ad type: {}", LogTag(), EnumName(adType));
    }
    // Runs before this method returns, even if a type was skipped.
    onComplete();
    return true;
}

void AdSystem_IronSource::SetUserConsent(EUserConsentState consentState)
{
    AdMediation::SetConsent(UserConsentStateExtensions::IsConsentGiven(consentState));
}

bool AdSystem_IronSource::SupportsAdType(EAdType adType) const
{
    // The type needs a unit and a place in `_adTypes`, since only listed types are started.
    return _sAdUnitsDict.contains(adType) && std::ranges::count(_adTypes, adType) > 0;
}

EAdState AdSystem_IronSource::GetAdState(const AdPlacementDefinition& placementDef)
{
    return AdSystemBase::GetAdState(placementDef._adType);
}

void AdSystem_IronSource::ShowBanner()
{
    // A first call only starts the load; BANNER_LOADED then reports the banner as ready and shown.
    if (_isBannerLoaded)
        AdMediation::DisplayBanner();
    else
        AdMediation::LoadBanner(_sBannerSizes.at(static_cast<size_t>(_bannerSize)), _bannerPos);
}

void AdSystem_IronSource::OnNotice(AdMediation::ENotice notice, const std::string& error)
{
    using enum AdMediation::ENotice;
    switch (notice) {
    case INTERSTITIAL_READY: return OnInterstitialAdReady();
    case INTERSTITIAL_LOAD_FAILED:
    case INTERSTITIAL_SHOW_FAILED: return OnInterstitialAdError(error);
    case INTERSTITIAL_OPENED: return OnInterstitialAdShown();
    case INTERSTITIAL_CLICKED: return OnInterstitialAdClicked();
    case INTERSTITIAL_CLOSED: return OnInterstitialAdClosed();

    case BANNER_LOADED:
        // Set before the events, so that a ShowBanner() call from one of their handlers displays
        // this banner and starts no second load.
        _isBannerLoaded = true;
        OnBannerAdReady();
        return OnBannerAdShown();
    // With the flag cleared, the next ShowBanner() loads again.
    case BANNER_LOAD_FAILED: _isBannerLoaded = false; return OnBannerAdError(error);
    case BANNER_CLICKED: return OnBannerAdClicked();

    case VIDEO_AVAILABLE: return OnRewardVideoAdReady();
    // Nothing to pass on: the ready hook asks the mediation each time.
    case VIDEO_UNAVAILABLE: return;
    case VIDEO_SHOW_FAILED: return OnRewardVideoAdError(error);
    case VIDEO_OPENED: return OnRewardVideoAdShown();
    case VIDEO_REWARDED: return OnRewardVideoAdCompleted();
    case VIDEO_CLOSED: return OnRewardVideoAdClosed();
    }
}

void AdSystem_IronSource::OnImpression(const std::optional<AdMediation::Impression>& impression)
{
    // Without data there is no revenue to report.
    if (!impression)
        return;
    _onAdRevenue.Raise("ironSource", "USD", impression->revenue,
                       {._instanceName = impression->instanceName,
                        ._adUnitName = impression->unit,
                        ._adNetwork = impression->network,
                        ._adType = AdTypeOfUnit(impression->unit)});
}

} // namespace BrellowEngine
