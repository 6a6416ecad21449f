/*
 * Describes the settings of two event adapters and does the work the others have: switching
 * platform analytics on, merging global data into a caller's dictionary, and counting losses per
 * level. The attempt number is derived from the saved losses, so GetAttemptNumber and LevelFail
 * share one dictionary. Both Initialise methods call back before they return.
 */
#include "services/analytics/systems/stubs/EventStubs.h"

#include "platform/base/Text.h"
#include "platform/device/Analytics.h"
#include "services/analytics/AnalyticsFacade.h"

namespace BrellowEngine {
namespace {

// Text that does not parse gives false and leaves 0 in value; "12" gives true and 12.
bool TryParseInt(std::string_view text, int& value)
{
    const std::optional<int> parsed = Text::ParseInt(text);
    value = parsed.value_or(0);
    return parsed.has_value();
}

} // namespace

void AnalyticsSystem_Amplitude::Describe(Type<AnalyticsSystem_Amplitude>& type)
{
    type.Field("_apiKey", &AnalyticsSystem_Amplitude::_apiKey);
    type.Field("_trackSessionEvents", &AnalyticsSystem_Amplitude::_trackSessionEvents);
}

void AnalyticsSystem_Flurry::Describe(Type<AnalyticsSystem_Flurry>& type)
{
    type.Field("_androidApiKey", &AnalyticsSystem_Flurry::_androidApiKey);
    type.Field("_iOSApiKey", &AnalyticsSystem_Flurry::_iOSApiKey);
    type.Field("_crashReporting", &AnalyticsSystem_Flurry::_crashReporting);
    type.Field("_logEnabled", &AnalyticsSystem_Flurry::_logEnabled);
    type.Field("_logLevel", &AnalyticsSystem_Flurry::_logLevel);
}

bool AnalyticsSystem_EngineAnalytics::Initialise(std::optional<bool>, Callback<> onComplete)
{
    PlatformAnalytics::Enable();
    if (!PlatformAnalytics::InitialisesOnStart)
        PlatformAnalytics::ResumeInitialising();
    onComplete();
    return true;
}

void AnalyticsSystem_ByteBrew::SetGlobalData(const std::string&, const AnalyticsValue& value)
{
    // Every other value that analytics can hold converts to a primitive.
    if (IsNone(value))
        Log::Error("{}SetGlobalData: Unexpected null value", LogTag());
}

void AnalyticsSystem_LionKit::AddGlobalDataToDict(AnalyticsData& dict)
{
    // The global value wins: the entry is already overwritten when the warning is logged. A dict
    // with level 3 and a global level of 5 ends at 5.
    for (const auto& [key, value] : AnalyticsFacade::_pGlobalData())
        if (!dict.insert_or_assign(key, value).second)
            Log::Warning("[AnalyticsSystem_LionKit] AddGlobalDataToDict: Dict already contains key: {}", key);
}

SaveDataDictionary<int, int>& AnalyticsSystem_LionSuite::_levelLosses()
{
    // Built on first use, so the static methods can reach the saved losses without an instance.
    static SaveDataDictionary<int, int> losses("LeLo", "AnSyLiSu", TryParseInt, TryParseInt);
    return losses;
}

int AnalyticsSystem_LionSuite::GetAttemptNumber(int level)
{
    int losses = 0;
    _levelLosses().TryGetValue(level, losses);
    return losses + 1;
}

void AnalyticsSystem_LionSuite::LevelFail(int level, Score score)
{
    // Read before the save below, so the event carries the attempt just lost. With 2 losses saved
    // it passes on 3, then saves 3, which makes the next attempt 4.
    const int attempt = GetAttemptNumber(level);
    LevelFail(level, attempt, score);
    _levelLosses().Set(level, attempt);
}

bool AnalyticsSystem_LionSuite::Initialise(std::optional<bool>, Callback<> onComplete)
{
    onComplete();
    return true;
}

} // namespace BrellowEngine
