#pragma once

#include "game/Prelude.h"
#include "services/ads/AdTypes.h"
#include "services/analytics/IAnalyticsSystem.h"

namespace BrellowEngine {
class AnalyticsSystem_GameAnalytics;
}

namespace Velmor {

class Area;

/// The catalogue of the game's analytics events, with the counters and running totals that they report.
/// Amounts of money are whole numbers, and totals stop at the limits of an `int`.
class ProjectAnalyticsFacade {
public:
    static constexpr std::array ADS_WATCHED_EVENT_COUNTS{5, 10, 15};
    static constexpr std::array PARK_RATING_EVENT_RATINGS{25, 50, 75, 100, 200};

    /// The load hook.
    static void Init();

    /// Takes a `FtueModuleBase::EModuleType`. `completionOrder` counts the completed modules, this one included.
    static void OnFtueModuleCompleted(auto moduleType, int completionOrder)
    {
        ReportFtueModule(EnumName(moduleType), completionOrder);
    }

    static void OnAreaPurchased(const std::string& areaName);
    /// Before the item's level rises.
    static void OnAreaUpgraded(Handle<Area> area);
    static void OnCurrencySpentOnArea(const std::string& areaName, int amount);
    static void OnResearchStarted();
    static void OnResearchClaimed();
    static void OnEndOfDayReportsShown();
    static void OnEndOfDayStarRating(int ratingIncrease);
    static void OnCashGainedFromTickets(int amount);
    static void OnCashGainedFromConcessions(int amount);

    // `Init` subscribes these.
    static void OnBeginSession();
    static void OnRewardVideoAdWatched(const std::string& placementId);
    static void OnAdWatched(const std::string& placementId, EAdType adType);
    static void OnAdRevenue(const std::string& adPlatform, const std::string& currency, std::optional<double> value,
                            const AdRevenueExtraData& extraData);
    static void OnParkRatingChanged(double newRating);
    static void OnAppClose();
    static void SetRemoteConfigID();

    /// Dropped without a word until the analytics facade is initialised.
    static void CustomEvent(const std::string& eventId, const AnalyticsData& eventData = {},
                            Handle<IAnalyticsSystem> specificSystem = {});
    static bool TryGetGameAnalyticsSystem(Handle<AnalyticsSystem_GameAnalytics>& system);

private:
    static void ReportFtueModule(const std::string& moduleName, int completionOrder);
};

} // namespace Velmor
