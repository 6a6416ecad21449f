/*
 * Turns what happens in the game into analytics events and keeps the stored totals that some of
 * them carry. Init subscribes handlers, reads the stored tables and sets global properties, while
 * the game calls the remaining handlers itself. Design events go to GameAnalytics, attribution
 * events to Singular, general ones through AnalyticsFacade, and a few straight to Singular and
 * Firebase. Counters are stored as they change, but the two JSON tables and the play time only in
 * OnAppClose.
 */
#include "game/services/analytics/ProjectAnalyticsFacade.h"

#include "engine/boot/ForgelBuildInfo.h"
#include "engine/boot/RemoteConfigFacade.h"
#include "engine/boot/SceneObjectReference.h"
#include "engine/lifecycle/app/AppOpenCloseEvents.h"
#include "engine/lifecycle/app/AppSessionEvents.h"
#include "engine/savedata/SaveDataDictionary.h"
#include "game/park/areas/Area.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/services/ads/ProjectAdFacade.h"
#include "game/services/analytics/AnalyticsTotals.h"
#include "platform/content/JsonRecords.h"
#include "services/analytics/AnalyticsFacade.h"
#include "services/analytics/systems/AnalyticsSystem_Firebase.h"
#include "services/analytics/systems/AnalyticsSystem_GameAnalytics.h"
#include "services/analytics/systems/AnalyticsSystem_Singular.h"

namespace Velmor {
namespace {

// The quoted names are storage keys: after a rename, the total starts again from its default.
PlayerPrefsValue<int> _pAdsWatchedCount{"PrAnFa_AdWaCo", Store::GetInt, Store::SetInt, 0};
PlayerPrefsValue<float> _pPlayTimeInSeconds{"PrAnFa_PtInSe", Store::GetFloat, Store::SetFloat, 0.0f};
PlayerPrefsValue<std::string> _pAdWatchJson{"PrAnFa_AdWtJs", Store::GetString, Store::SetString, ""};
PlayerPrefsValue<int> _pResearchStartedCount{"PrAnFa_ReStCo", Store::GetInt, Store::SetInt, 0};
PlayerPrefsValue<int> _pResearchClaimedCount{"PrAnFa_ReClCo", Store::GetInt, Store::SetInt, 0};
PlayerPrefsValue<std::string> _pCurrencySpentOnAreaJson{"PrAnFa_CrSpOnArJs", Store::GetString, Store::SetString, ""};
PlayerPrefsValue<int> _pReportsShownCount{"PrAnFa_RpShCo", Store::GetInt, Store::SetInt, 0};
PlayerPrefsValue<int> _pCashGainedFromTickets{"PrAnFa_ChGaFrTk", Store::GetInt, Store::SetInt, 0};
PlayerPrefsValue<int> _pCashGainedFromConcessions{"PrAnFa_ChGaFrCo", Store::GetInt, Store::SetInt, 0};

// Working copies of the two JSON values above. Additions live only in memory until OnAppClose
// writes them back.
AdWatchData adWatchData;
CurrencySpentOnAreaData currencySpentOnAreaData;

/// The best rating that each park has had.
SaveDataDictionary<EPark, double>& _pParkStarRatings()
{
    // Adapts a parser that returns an optional to one that fills a reference and reports success.
    // Unreadable text leaves the value as it was.
    const auto into = [](auto parse) {
        return [parse](std::string_view text, auto& value) {
            const auto parsed = parse(text);
            value = parsed.value_or(value);
            return parsed.has_value();
        };
    };
    static SaveDataDictionary<EPark, double> ratings("PrAnFa_PaStRa", into(&ParseStoredEnum<EPark>),
                                                     into(&Text::ParseDouble), &EnumName<EPark>,
                                                     [](double rating) { return Text::RoundTrip(rating); });
    return ratings;
}

template <class System>
Handle<System> FindSystem(std::string_view registryName)
{
    // The static belongs to the template instance, so there is one cached handle for each System
    // type, and an empty one is looked up again at the next call. The name matters only during a
    // lookup, so a System must not be asked for under two names.
    static Handle<System> system;
    if (!system)
        system = SceneObjectReference::FindComponent<System>(registryName);
    return system;
}

Handle<IAnalyticsSystem> _pSingular()
{
    return FindSystem<AnalyticsSystem_Singular>("SingularAnalyticsSystem");
}

Handle<IAnalyticsSystem> _pFirebase()
{
    return FindSystem<AnalyticsSystem_Firebase>("FirebaseAnalyticsSystem");
}

Handle<AnalyticsSystem_GameAnalytics> _pGameAnalytics()
{
    return FindSystem<AnalyticsSystem_GameAnalytics>("GameAnalyticsSystem");
}

// Adds as doubles, which hold the sum of two ints exactly, since overflow of a plain int sum is
// undefined. At 2147483647, adding 1 leaves the total unchanged.
int SaturatingSum(int a, int b)
{
    return Math::ToInt(static_cast<double>(a) + b);
}

/// Gives the new total.
int AddTo(PlayerPrefsValue<int>& total, int amount)
{
    total._pValue(SaturatingSum(total._pValue(), amount));
    return total._pValue();
}

// The stored part covers earlier open periods and the second part the current one: 600 stored and
// 45 seconds open give 645.
float TotalPlayTime()
{
    return _pPlayTimeInSeconds._pValue() + AppOpenCloseEvents::_pOpenPeriodLength();
}

int PlaySeconds()
{
    return Math::RoundToInt(TotalPlayTime());
}

// Empty text gives an empty table without an error. Unreadable text is logged and also gives an
// empty table, which the next OnAppClose writes over the old text.
template <class Table>
Table ReadTable(const std::string& json)
{
    if (json.empty())
        return {};
    const std::optional<Table> table = JsonRecords::FromText<Table>(json);
    if (!table)
        Log::Error("[ProjectAnalyticsFacade] Init: Unreadable table: {}", json);
    return table.value_or(Table{});
}

void SendDesign(const AnalyticsSystem_GameAnalytics::Segments& segments, int value)
{
    // The event takes a float, so totals above 16777216 may arrive rounded.
    if (Handle<AnalyticsSystem_GameAnalytics> system; ProjectAnalyticsFacade::TryGetGameAnalyticsSystem(system))
        system->SendDesignEvent(segments, static_cast<float>(value));
}

// Goes through CustomEvent, so unlike SendDirect it sends nothing until the facade is initialised.
void SendToAttribution(const std::string& eventId, const AnalyticsData& eventData)
{
    if (const Handle<IAnalyticsSystem> system = _pSingular())
        ProjectAnalyticsFacade::CustomEvent(eventId, eventData, system);
}

/// Past the facade, so also while that is starting up or disabled.
void SendDirect(const std::string& eventId)
{
    for (const Handle<IAnalyticsSystem>& system : {_pSingular(), _pFirebase()})
        if (system)
            system->CustomEvent(eventId, {});
}

} // namespace

void ProjectAnalyticsFacade::Init()
{
    AppSessionEvents::_pOnBeginSession.Add(&OnBeginSession);
    ProjectAdFacade::_OnAdRevenue.Add(&OnAdRevenue);
    ProjectAdFacade::_OnRewardVideoAdWatched.Add(&OnRewardVideoAdWatched);
    AppOpenCloseEvents::_pOnAppClose.Add(&OnAppClose);
    ParkManager::_OnParkRatingChanged.Add(&OnParkRatingChanged);

    // Replaces what the tables hold, so anything counted before Init would be lost.
    adWatchData = ReadTable<AdWatchData>(_pAdWatchJson._pValue());
    currencySpentOnAreaData = ReadTable<CurrencySpentOnAreaData>(_pCurrencySpentOnAreaJson._pValue());

    if (RemoteConfigFacade::_pIsConfigDataReady())
        SetRemoteConfigID();
    else
        RemoteConfigFacade::_OnConfigDataReady.Add(&SetRemoteConfigID);
    AnalyticsSystem_Singular::SetGlobalProperty("app_version", AppVersionFacade::_pAppVersionString());
}

void ProjectAnalyticsFacade::SetRemoteConfigID()
{
    const Handle<RemoteConfigFacade> config = RemoteConfigFacade::_pInstance();
    if (!config)
        return;
    const OrderedMap<std::string, std::string> identity{{"RemoteConfigID", config->BuildFullConfigID()},
                                                        {"abGroup", config->_pSegmentID()},
                                                        {"abCampaignName", config->_pSegmentationTestName()}};
    // Singular gets the values directly as well as through the facade.
    for (const auto& [key, value] : identity)
        AnalyticsSystem_Singular::SetGlobalProperty(key, value);
    for (const auto& [key, value] : identity)
        AnalyticsFacade::SetGlobalData(key, value);
}

void ProjectAnalyticsFacade::CustomEvent(const std::string& eventId, const AnalyticsData& eventData,
                                         Handle<IAnalyticsSystem> specificSystem)
{
    if (AnalyticsFacade::_pIsInitialized())
        AnalyticsFacade::CustomEvent(eventId, eventData, specificSystem);
}

bool ProjectAnalyticsFacade::TryGetGameAnalyticsSystem(Handle<AnalyticsSystem_GameAnalytics>& system)
{
    // Refuses only when analytics is disabled, so the system is also given while the facade is
    // still starting, when CustomEvent would drop the event. On false, the caller's handle has
    // been cleared.
    system = AnalyticsFacade::_pIsDisabled() ? nullptr : _pGameAnalytics();
    return static_cast<bool>(system);
}

void ProjectAnalyticsFacade::OnBeginSession()
{
    // The direct send reaches Singular and Firebase even before the facade is initialised; the one
    // below needs it ready.
    SendDirect("SessionStart");
    CustomEvent("SessionStart");
}

void ProjectAnalyticsFacade::OnAppClose()
{
    _pAdWatchJson._pValue(JsonRecords::ToText(adWatchData));
    _pCurrencySpentOnAreaJson._pValue(JsonRecords::ToText(currencySpentOnAreaData));
    // Stores the sum of the old total and the open period, so this must run once for each period.
    // With 600 stored and 45 open it writes 645, and a second call while the 45 still stands would
    // write 690.
    _pPlayTimeInSeconds._pValue(TotalPlayTime());
}

void ProjectAnalyticsFacade::OnRewardVideoAdWatched(const std::string& placementId)
{
    OnAdWatched(placementId, EAdType::REWARD_VIDEO);
}

void ProjectAnalyticsFacade::OnAdWatched(const std::string& placementId, EAdType)
{
    // Two counts are kept: this one spans all placements and is stored at once, while the one
    // below belongs to a single placement and waits in the table.
    const int count = AddTo(_pAdsWatchedCount, 1);
    // A reference into the table's vector. Looking up a new name could move the elements, so no
    // other lookup may come before its last use.
    int& watchCount = adWatchData[placementId]._watchCount;
    watchCount = SaturatingSum(watchCount, 1);

    // The total is stored and rises by one at a time, so AdsWatched5, AdsWatched10 and
    // AdsWatched15 are each sent once and do not repeat in a later session.
    if (std::ranges::count(ADS_WATCHED_EVENT_COUNTS, count) > 0)
        SendDirect(fmt::format("AdsWatched{}", count));
    CustomEvent("AdWatched", {{"PlacementName", placementId}});
    SendDesign({"RV", placementId, "Watched"}, watchCount);
    // The value here is the play time in seconds at the first video for this placement, not a
    // count.
    if (watchCount == 1)
        SendDesign({"RV", placementId, "FirstWatched"}, PlaySeconds());
    if (Handle<AnalyticsSystem_GameAnalytics> system; TryGetGameAnalyticsSystem(system))
        system->SendRewardAdWatchedEvent(placementId);
}

void ProjectAnalyticsFacade::OnAdRevenue(const std::string& adPlatform, const std::string& currency,
                                         std::optional<double> value, const AdRevenueExtraData& extraData)
{
    // Missing details become empty strings and a missing value becomes 0, so the impression is
    // still reported.
    const std::string adSource = extraData._adNetwork.value_or("");
    const std::string adUnitName = extraData._adUnitName.value_or("");
    const std::string adFormat = extraData._instanceName.value_or("");
    const double revenue = value.value_or(0);

    // These two calls bypass CustomEvent and its check that the facade is initialised; the two
    // events after them do not.
    AnalyticsSystem_Firebase::SendAdImpression(adPlatform, adSource, adUnitName, adFormat, currency, revenue);
    AnalyticsSystem_Singular::SendAdImpression(adPlatform, adSource, adUnitName, adFormat, currency, revenue);
    CustomEvent("AdImpression", {{"adPlatform", adPlatform},
                                 {"adSource", adSource},
                                 {"adUnitName", adUnitName},
                                 {"adFormat", adFormat},
                                 {"currency", currency},
                                 {"value", revenue}});
    // Sent for each revenue report, whatever the ad type, so it is not tied to the reward video
    // count.
    SendToAttribution("AdvertWatched", {{"adType", EnumName(extraData._adType)}});
}

void ProjectAnalyticsFacade::ReportFtueModule(const std::string& moduleName, int completionOrder)
{
    // The value tells how many seconds had been played when the module was completed; its place in
    // the order goes only to Singular.
    SendDesign({"FTUE", moduleName}, PlaySeconds());
    SendToAttribution("ftue", {{"ftueStep", completionOrder}, {"ftueName", moduleName}});
}

void ProjectAnalyticsFacade::OnAreaPurchased(const std::string& areaName)
{
    // The value is the play time in seconds, not the price.
    SendDesign({"Area Purchase", areaName}, PlaySeconds());
}

void ProjectAnalyticsFacade::OnAreaUpgraded(Handle<Area> area)
{
    if (!area || !area->_pRuntimeData())
        return;
    // Sums the levels of the unlocked items. With items at levels 3 and 2 and a third still
    // locked, 5 is sent.
    int levels = 0;
    for (const Handle<AreaItemBase>& item : area->_pAreaItems())
        if (item && item->_pIsUnlocked())
            levels += item->_pLevel();
    SendDesign({"Area Upgrade", area->_pRuntimeData()->_pNameForAnalytics()}, levels);
}

void ProjectAnalyticsFacade::OnCurrencySpentOnArea(const std::string& areaName, int amount)
{
    int& total = currencySpentOnAreaData[areaName]._totalSpent;
    total = SaturatingSum(total, amount);
    // Sends the running total, not the amount: spending 200 and then 300 sends 200 and then 500.
    SendDesign({"Soft Currency", "LifetimeSpend", areaName}, total);
}

void ProjectAnalyticsFacade::OnResearchStarted()
{
    // AddTo stores the new count before it is sent, so the first start reports 1.
    SendDesign({"Research", "Started"}, AddTo(_pResearchStartedCount, 1));
}

void ProjectAnalyticsFacade::OnResearchClaimed()
{
    SendDesign({"Research", "Claimed"}, AddTo(_pResearchClaimedCount, 1));
}

void ProjectAnalyticsFacade::OnEndOfDayReportsShown()
{
    SendDesign({"End Of Day", "ScreenShown"}, AddTo(_pReportsShownCount, 1));
    // The cash values cover the time since the last report. They must be read before the reset
    // below, which happens whether or not a system took the events.
    SendDesign({"End Of Day", "CashFromTickets"}, _pCashGainedFromTickets._pValue());
    SendDesign({"End Of Day", "CashFromCon"}, _pCashGainedFromConcessions._pValue());
    _pCashGainedFromTickets._pValue(0);
    _pCashGainedFromConcessions._pValue(0);
}

void ProjectAnalyticsFacade::OnEndOfDayStarRating(int ratingIncrease)
{
    SendDesign({"End Of Day", "RatingsGain"}, ratingIncrease);
}

void ProjectAnalyticsFacade::OnCashGainedFromTickets(int amount)
{
    // Nothing is sent here. The sum is stored at once, so it outlasts a restart and waits for
    // OnEndOfDayReportsShown.
    AddTo(_pCashGainedFromTickets, amount);
}

void ProjectAnalyticsFacade::OnCashGainedFromConcessions(int amount)
{
    AddTo(_pCashGainedFromConcessions, amount);
}

void ProjectAnalyticsFacade::OnParkRatingChanged(double newRating)
{
    const EPark park = GameController::_pCurrentPark();
    double oldRating = 0;
    // Compares with the park's best, so a rating that falls and recovers sends nothing. A park
    // with no entry passes even with a rating of 0 and gets one.
    if (_pParkStarRatings().TryGetValue(park, oldRating) && newRating <= oldRating)
        return;
    _pParkStarRatings().Set(park, newRating);

    // One jump can pass several milestones: from 48.2 to 76, both 50 and 75 are sent. Both ratings
    // are rounded alike, so none is sent twice: 49.6 rounds to 50 and sends it, and a later 50.3
    // starts from 50 and does not.
    for (const int milestone : PARK_RATING_EVENT_RATINGS)
        if (milestone > Math::RoundToInt(oldRating) && milestone <= Math::RoundToInt(newRating))
            SendToAttribution(fmt::format("StarRating_{}", milestone), {{"Park", AnalyticsEnumerator::Of(park)}});
}

} // namespace Velmor
