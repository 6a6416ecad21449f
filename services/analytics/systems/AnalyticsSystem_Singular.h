#pragma once

#include "services/analytics/systems/AnalyticsSystemBase.h"

namespace BrellowEngine {

/// The adapter to the attribution service.
class AnalyticsSystem_Singular : public AnalyticsSystemBase {
public:
    static void Describe(Type<AnalyticsSystem_Singular>& type);

    AnalyticsSystem_Singular() : AnalyticsSystemBase("Singular", EGlobalDataHandling::NONE) {}

    /// Waits for the service to be initialised.
    static void SetGlobalProperty(const std::string& key, const std::string& value);
    static void SendAdImpression(const std::string& adPlatform, const std::string& adSource,
                                 const std::string& adUnitName, const std::string& adFormat,
                                 const std::string& currency, double value);
    static void SetCustomUserID(const std::string& userID);

    bool Initialise(std::optional<bool> hasUserConsent, Callback<> onComplete) override;
    void SetUserConsent(std::optional<bool> hasConsent) override;
    bool CustomEvent(const std::string& eventId, const AnalyticsData& eventData) override;

private:
    inline static bool _isInitialized = false;
    inline static Event<> _onInitialized;

    std::string _facebookAppID;
    bool _enableSKAN = false;
};

} // namespace BrellowEngine
