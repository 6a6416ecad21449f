/*
 * Keeps the game's calls to the offer service valid while nothing is offered: `TapjoyFacade` has
 * fixed answers, and `AdSystem_Tapjoy` fits them to the common ad interface. No placement is ever
 * ready, and a show request ends in an error. The static methods take a bare placement id; the
 * overrides take it from the definition and pass it to them.
 */
#pragma once

#include "engine/core/values/SerializableWrapper.h"
#include "services/ads/systems/AdSystemComponent.h"

namespace BrellowEngine {

/// The offer service, to which this build never connects.
class TapjoyFacade {
public:
    using DCurrencyTransferReceiver = Callback<int>;

    struct PlacementSettings {
        static void Describe(Type<PlacementSettings>& type);

        const std::string& ToString() const { return _placementID; }

        std::string _placementID;
        bool _requestContentOnStart = false;
    };

    struct PlatformSettings {
        static void Describe(Type<PlatformSettings>& type);

        std::vector<PlacementSettings> _placements;
    };

    struct Settings {
        static void Describe(Type<Settings>& type);

        PlatformSettings _androidSettings, _iosSettings;
        std::string _initOnScene;
    };

    // True even without a connection, so that AdSystem_Tapjoy::Initialise() completes at once
    // instead of waiting for `_OnInitialized`.
    static bool _pIsInitialized() { return true; }
    static bool _pIsConnected() { return false; }
    static void SetCurrencyTransferReceiver(DCurrencyTransferReceiver) {}
    static void CreatePlacement(const PlacementSettings&) {}
    static bool IsPlacementContentReady(const std::string&) { return false; }
    static void RequestPlacementContent(const std::string&) {}
    // Answers before it returns, which is how ShowAd() comes to return false.
    static void ShowPlacement(const std::string&, DAdResultCallback onResult) { onResult(EAdResult::ERROR_UNKNOWN); }
    static void HidePlacement(const std::string&) {}

    inline static Event<> _OnInitialized;
    inline static Event<const std::string&> _OnPlacementContentReadyStateChanged;
};

// Wraps the settings so that they can be loaded as a resource.
class TapjoyFacadeSettings : public SerializableWrapper<TapjoyFacade::Settings> {
public:
    /// A copy of the resource's, which is looked for once. Null without it.
    static TapjoyFacade::Settings* _pSettings();
};

class AdSystem_Tapjoy : public AdSystemComponent {
public:
    static bool IsAdReady(const std::string& id) { return TapjoyFacade::IsPlacementContentReady(id); }
    static bool PrepareAd(const std::string& id);
    /// True while the result is still to come.
    static bool ShowAd(const std::string& id, DAdResultCallback onResult);
    static bool HideAd(const std::string& id);

    std::string _pAdSystemId() const override { return "Tapjoy"; }
    bool Initialise(Callback<> onComplete) override;
    EAdState GetAdState(const AdPlacementDefinition& def) override;
    // True says only that the request was passed on; GetAdState() still gives NOT_READY
    // afterwards.
    bool PreparePlacement(const AdPlacementDefinition& def) override { return PrepareAd(def._placementID); }
    bool HideBanner(const AdPlacementDefinition& def) override { return HideAd(def._placementID); }
    bool ShowPlacement(const AdPlacementDefinition& def, DAdResultCallback onResult) override
    {
        return ShowAd(def._placementID, std::move(onResult));
    }
};

} // namespace BrellowEngine
