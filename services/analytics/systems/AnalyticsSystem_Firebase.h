#pragma once

#include "services/analytics/systems/AnalyticsSystemBase.h"

namespace BrellowEngine {

/// The adapter to the usage analytics. Global data becomes user properties.
class AnalyticsSystem_Firebase : public SingleAnalyticsSystem<AnalyticsSystem_Firebase> {
public:
    static void Describe(Type<AnalyticsSystem_Firebase>& type);

    AnalyticsSystem_Firebase() : SingleAnalyticsSystem("Firebase", EGlobalDataHandling::SET_ONE) {}

    /// Does nothing without an instance.
    static void SendAdImpression(const std::string& adPlatform, const std::string& adSource,
                                 const std::string& adUnitName, const std::string& adFormat,
                                 const std::string& currency, double value);

    bool Initialise(std::optional<bool> hasUserConsent, Callback<> onComplete) override;
    void SetGlobalData(const std::string& key, const AnalyticsValue& value) override;
    void SetAllGlobalData(const AnalyticsData& dict) override;
    bool CustomEvent(const std::string& eventId, const AnalyticsData& eventData) override;

private:
    /// Null for a value that the service cannot carry.
    Json CreateParameter(const std::string& key, const AnalyticsValue& value) const;

    bool _setUserID = false;
};

} // namespace BrellowEngine
