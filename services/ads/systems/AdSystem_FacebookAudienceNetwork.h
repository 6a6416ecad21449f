#pragma once

#include "services/ads/systems/AdSystemComponent.h"

namespace BrellowEngine {

/// Starts the audience network and tells it who is playing. It shows no ads itself: the mediation does.
class AdSystem_FacebookAudienceNetwork : public AdSystemComponent {
public:
    struct DataProcessingOptions {
        std::string ToString() const;

        std::vector<std::string> _options;
        int _country = 0;
        int _state = 0;
    };

    static constexpr int MIN_AGE_FOR_ADS = 13;

    static void Describe(Type<AdSystem_FacebookAudienceNetwork>& type);

    std::string _pAdSystemId() const override { return "FacebookAudienceNetwork"; }
    bool _pWantActive() const override { return true; }
    AdRevenueEvent& _pOnAdRevenue() override { return _onAdRevenue; }
    bool Initialise(Callback<> onComplete) override;
    void SetUserAge(int age) override;
    EAdState GetAdState(const AdPlacementDefinition&) override { Refuse(); }
    bool PreparePlacement(const AdPlacementDefinition&) override { Refuse(); }
    bool ShowPlacement(const AdPlacementDefinition&, DAdResultCallback) override { Refuse(); }
    bool HideBanner(const AdPlacementDefinition&) override { Refuse(); }

    DataProcessingOptions GetDataProcessingOptions() const;

private:
    void Tick() override;

    [[noreturn]] void Refuse() const;
    void ApplyLimitedDataUsage() const;

    bool _enableLimitedDataUsage = false;
    bool _lduGeolocate = false;
    int _lduSpecificCountry = -1;
    int _lduSpecificState = -1;
    /// How long start-up waits for the network: not at all with 0, and without limit below that.
    float _initTimeoutSecs = -1;

    Callback<> _onInitialized;
    float _initTimer = 0;
};

} // namespace BrellowEngine
