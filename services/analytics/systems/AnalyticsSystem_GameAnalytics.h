#pragma once

#include "platform/device/Analytics.h"
#include "services/analytics/systems/AnalyticsSystemBase.h"

namespace BrellowEngine {

/// The adapter to the game metrics. Every way of sending answers true.
class AnalyticsSystem_GameAnalytics : public AnalyticsSystemBase {
public:
    enum class EProgressionEvent { UNDEFINED, START, COMPLETE, FAILED };
    /// From the general to the particular; empty ones are left out.
    using Segments = std::array<std::string_view, 5>;
    using ProgressionIDs = std::array<std::string_view, 3>;

    static constexpr size_t MAX_DESIGN_EVENT_NAME_SEG_LENGTH = 16;

    static void Describe(Type<AnalyticsSystem_GameAnalytics>& type);

    AnalyticsSystem_GameAnalytics() : AnalyticsSystemBase("GameAnalytics", EGlobalDataHandling::NONE) {}

    static void SetCustomEventHandler(DCustomEventHandler handler) { _customEventHandler = std::move(handler); }

    static std::optional<std::string> GetDesignEventName(const Segments& segments);
    static bool SendDesignEvent(const Segments& segments, std::optional<float> value = {});
    static bool SendProgressionEvent(EProgressionEvent eventID, const ProgressionIDs& progressionIDs,
                                     std::optional<int> score = {});
    static bool SendRewardAdWatchedEvent(const std::string& placementID);
    static bool SendAdEvent(GameMetrics::EAdAction adAction, GameMetrics::EAdKind adType, const std::string& adSdkName,
                            const std::string& adPlacement);
    static bool SendCustomEvent(const std::string& eventId, const AnalyticsData& eventData);

    bool Initialise(std::optional<bool> hasUserConsent, Callback<> onComplete) override;
    bool CustomEvent(const std::string& eventId, const AnalyticsData& eventData) override
    {
        return SendCustomEvent(eventId, eventData);
    }

private:
    inline static DCustomEventHandler _customEventHandler;

    bool _setCustomID = false;
};

} // namespace BrellowEngine
