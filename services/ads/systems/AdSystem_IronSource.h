/*
 * Keeps the mediation adapter's settings, which Describe() lists, beside its run-time state: the
 * player's age and whether a banner is loaded. The age steers the app key, which Initialise()
 * reads, so SetUserAge() has to come first.
 */
#pragma once

#include "platform/device/AdMediation.h"
#include "services/ads/systems/AdSystemBase.h"

namespace BrellowEngine {

/// The adapter to the ad mediation, which shows the game's videos, interstitials and banner.
class AdSystem_IronSource : public AdSystemBase {
public:
    // The values index a table of mediation sizes, so a new one needs an entry there at the same
    // place.
    enum class EBannerSize { BANNER, LARGE, RECTANGLE, SMART };

    static void Describe(Type<AdSystem_IronSource>& type);

    /// A player of unknown age counts as a child.
    const std::string& _pAppKey() const;

    std::string _pAdSystemId() const override { return "IronSource"; }
    bool _pWantActive() const override { return true; }
    AdRevenueEvent& _pOnAdRevenue() override { return _onAdRevenue; }
    bool Initialise(Callback<> onComplete) override;
    void SetUserAge(int age) override { _userAge = age; }
    void SetUserConsent(EUserConsentState consentState) override;
    bool SupportsAdType(EAdType adType) const override;
    EAdState GetAdState(const AdPlacementDefinition& placementDef) override;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void AppPaused(bool paused) override { AdMediation::NoteAppPaused(paused); }

    void ShowBanner();
    void OnNotice(AdMediation::ENotice notice, const std::string& error);
    void OnImpression(const std::optional<AdMediation::Impression>& impression);

    std::string _appKeyAndroid;
    std::string _appKey_iOS;
    bool _isEnableChildAppKeys = false;
    std::string _appKeyAndroid_Child;
    std::string _appKey_iOS_Child;
    int _maxChildAge = 0;
    std::vector<EAdType> _adTypes;
    EBannerSize _bannerSize = EBannerSize::BANNER;
    AdMediation::EBannerPosition _bannerPos = AdMediation::EBannerPosition::BOTTOM;

    // -1 is below every `_maxChildAge` from 0 up, which is what makes an unknown age a child's.
    int _userAge = -1;
    // Changed by load notices only. Hiding leaves it, so the banner can come back without a new
    // load.
    bool _isBannerLoaded = false;
};

} // namespace BrellowEngine
