#pragma once

#include "services/ads/systems/AdSystemBase.h"

namespace BrellowEngine {

/// The adapter to `FakeAds`. It serves only a placement whose preferred system it has been made.
class AdSystem_FakeAds : public AdSystemBase {
public:
    static void Describe(Type<AdSystem_FakeAds>& type);

    std::string _pAdSystemId() const override { return "FakeAds"; }

private:
    void Created() override;

    void PlugInInterstitials();
    void PlugInBanner();
    void PlugInRewardVideos();

    bool _fakeAdsOnDevice = true;
};

} // namespace BrellowEngine
