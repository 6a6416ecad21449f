#include "services/analytics/systems/AnalyticsSystem_GameAnalytics.h"

#include "engine/lifecycle/user/UserTrackingFacade.h"
#include "platform/base/Text.h"

namespace BrellowEngine {

void AnalyticsSystem_GameAnalytics::Describe(Type<AnalyticsSystem_GameAnalytics>& type)
{
    type.Field("_setCustomID", &AnalyticsSystem_GameAnalytics::_setCustomID);
}

std::optional<std::string> AnalyticsSystem_GameAnalytics::GetDesignEventName(const Segments& segments)
{
    std::vector<std::string> kept;
    for (const std::string_view segment : segments)
        if (!segment.empty())
            kept.push_back(Text::ToUtf8(Text::ToUtf32(segment).substr(0, MAX_DESIGN_EVENT_NAME_SEG_LENGTH)));
    return kept.empty() ? std::nullopt : std::optional(Text::Join(kept, ":"));
}

bool AnalyticsSystem_GameAnalytics::SendDesignEvent(const Segments& segments, std::optional<float> value)
{
    GameMetrics::RecordDesign(GetDesignEventName(segments).value_or(""), value);
    return true;
}

bool AnalyticsSystem_GameAnalytics::SendProgressionEvent(EProgressionEvent eventID,
                                                         const ProgressionIDs& progressionIDs, std::optional<int> score)
{
    std::vector<std::string> ids(progressionIDs.begin(), progressionIDs.end());
    std::erase(ids, "");
    GameMetrics::RecordProgression(EnumName(eventID), ids, score);
    return true;
}

bool AnalyticsSystem_GameAnalytics::SendRewardAdWatchedEvent(const std::string& placementID)
{
    return SendAdEvent(GameMetrics::EAdAction::SHOW, GameMetrics::EAdKind::REWARDED_VIDEO, "not available",
                       placementID);
}

bool AnalyticsSystem_GameAnalytics::SendAdEvent(GameMetrics::EAdAction adAction, GameMetrics::EAdKind adType,
                                                const std::string& adSdkName, const std::string& adPlacement)
{
    GameMetrics::RecordAd(adAction, adType, adSdkName, adPlacement);
    return true;
}

bool AnalyticsSystem_GameAnalytics::SendCustomEvent(const std::string& eventId, const AnalyticsData& eventData)
{
    if (!_customEventHandler || !_customEventHandler(eventId, eventData))
        GameMetrics::RecordDesign(eventId, {}, ToJson(eventData));
    return true;
}

bool AnalyticsSystem_GameAnalytics::Initialise(std::optional<bool>, Callback<> onComplete)
{
    if (_setCustomID)
        GameMetrics::SetUserId(UserTrackingFacade::_pUserID());
    GameMetrics::Initialise();
    onComplete();
    return true;
}

} // namespace BrellowEngine
