/*
 * Turns each analytics call into one journal entry and does nothing else. Each namespace has its
 * own `Service` constant, which keeps calls of the same name, such as `SetUserId`, apart in the
 * journal. The functions hold no state, so no call depends on an earlier one: an event is recorded
 * whether or not an `Initialise` came first.
 */
#include "platform/device/Analytics.h"

#include "platform/base/Enum.h"
#include "platform/device/Journal.h"

namespace Platform {

namespace UsageAnalytics {

constexpr std::string_view Service = "analytics";

void SetUserId(const std::string& id)
{
    Journal::Record(Service, "SetUserId", Json::Object({{"id", id}}));
}

void SetUserProperty(const std::string& name, const std::string& value)
{
    Journal::Record(Service, "SetUserProperty", Json::Object({{"name", name}, {"value", value}}));
}

// The parameters are nested under a key of their own, so one called "name" cannot collide with the
// event's name.
void RecordEvent(const std::string& name, const Json& parameters)
{
    Journal::Record(Service, "Event", Json::Object({{"name", name}, {"parameters", parameters}}));
}

} // namespace UsageAnalytics

namespace Attribution {

constexpr std::string_view Service = "attribution";

// The id is ignored, so the journal shows only that the call was made.
void SetSocialAppId(const std::string&)
{
    Journal::Record(Service, "SetSocialAppId");
}

void Initialise()
{
    Journal::Record(Service, "Initialise");
}

void RegisterForAdAttribution()
{
    Journal::Record(Service, "RegisterForAdAttribution");
}

void SetGlobalProperty(const std::string& name, const std::string& value)
{
    Journal::Record(Service, "SetGlobalProperty", Json::Object({{"name", name}, {"value", value}}));
}

// Files the attributes under "parameters", which gives the entry the same shape as an event of
// `UsageAnalytics`.
void RecordEvent(const std::string& name, const Json& attributes)
{
    Journal::Record(Service, "Event", Json::Object({{"name", name}, {"parameters", attributes}}));
}

void RecordAdRevenue(const AdRevenue& revenue)
{
    Journal::Record(Service, "AdRevenue",
                    Json::Object({{"platform", revenue.platform},
                                  {"currency", revenue.currency},
                                  {"revenue", revenue.revenue},
                                  {"unitName", revenue.unitName},
                                  {"network", revenue.network},
                                  {"adType", revenue.adType}}));
}

// Records the id for this service only; `UsageAnalytics` and `GameMetrics` get theirs through
// their own calls.
void SetUserId(const std::string& id)
{
    Journal::Record(Service, "SetUserId", Json::Object({{"id", id}}));
}

void LimitSharing(bool isLimited)
{
    Journal::Record(Service, "LimitSharing", Json::Object({{"limited", isLimited}}));
}

void OptIn()
{
    Journal::Record(Service, "OptIn");
}

// Sets no flag, so calls made afterwards are still journalled.
void StopTracking()
{
    Journal::Record(Service, "StopTracking");
}

} // namespace Attribution

namespace GameMetrics {

constexpr std::string_view Service = "game-metrics";

void SetUserId(const std::string& id)
{
    Journal::Record(Service, "SetUserId", Json::Object({{"id", id}}));
}

void Initialise()
{
    Journal::Record(Service, "Initialise");
}

void RecordDesign(const std::string& name, std::optional<float> value, const Json& fields)
{
    // `const` fixes the variable, not its contents: `Set` still adds keys below.
    const Json arguments = Json::Object({{"name", name}});
    // Tests for presence, not for zero: a value of 0 is recorded, and only an empty optional
    // leaves the key out.
    if (value)
        arguments.Set("value", *value);
    if (fields)
        arguments.Set("fields", fields);
    Journal::Record(Service, "Design", arguments);
}

void RecordProgression(const std::string& status, const std::vector<std::string>& ids, std::optional<int> score)
{
    // Unlike the score, the ids are recorded even when there are none, as an empty list.
    const Json arguments = Json::Object({{"status", status}, {"ids", Json::Array({ids.begin(), ids.end()})}});
    if (score)
        arguments.Set("score", *score);
    Journal::Record(Service, "Progression", arguments);
}

void RecordAd(EAdAction action, EAdKind kind, const std::string& network, const std::string& placement)
{
    Journal::Record(
        Service, "Ad",
        Json::Object(
            {{"action", EnumName(action)}, {"kind", EnumName(kind)}, {"network", network}, {"placement", placement}}));
}

} // namespace GameMetrics

namespace PlatformAnalytics {

constexpr std::string_view Service = "platform-analytics";

void Enable()
{
    Journal::Record(Service, "Enable");
}

void ResumeInitialising()
{
    Journal::Record(Service, "ResumeInitialising");
}

} // namespace PlatformAnalytics
} // namespace Platform
