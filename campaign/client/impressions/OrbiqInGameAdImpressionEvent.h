#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/text/DateTimeUtils.h"

namespace VantrixOrbiqSDK {

/// A stretch of time for which an ad was well in view, in Unix milliseconds.
struct ScreenTime {
    ScreenTime(int64_t start, int64_t end) : StartTimeMilliseconds(start), EndTimeMilliseconds(end) {}
    ScreenTime(DateTime startUtc, DateTime endUtc)
        : ScreenTime(DateTimeUtils::ParseUtcUnixTimeMilliseconds(startUtc),
                     DateTimeUtils::ParseUtcUnixTimeMilliseconds(endUtc))
    {}

    int64_t StartTimeMilliseconds;
    int64_t EndTimeMilliseconds;

    bool operator==(const ScreenTime&) const = default;
};

/// Which creative was shown, and where. Only the session, the surface and the URLs may be missing.
struct ImpressionSource {
    OptionalText SessionId;
    OptionalText TextureId;
    OptionalText SurfaceId;
    /// The names of the ad's scene objects from the root, joined by "/".
    OptionalText ObjectPath;
    OptionalText CampaignId;
    OptionalText AssetImageUrl;
    /// The creative's tracking URLs. They are neither sent nor stored, so an event from the file has none.
    std::optional<std::vector<std::string>> ImpressionUrls;
};

/// The impressions of one source that the server has not accepted yet.
struct OrbiqInGameAdImpressionEvent : ImpressionSource {
    /// A board in view adds one at least every 30 s, and a server that refuses them for long would have them pile up.
    /// Those that come while an event is full are dropped: only an accepted send makes room again.
    static constexpr size_t MostScreenTimes = 64;

    explicit OrbiqInGameAdImpressionEvent(std::string eventId, ImpressionSource source = {"", "", "", "", "", ""})
        : ImpressionSource(std::move(source)), EventId(std::move(eventId))
    {}

    std::string EventId;
    int LoadCount = 0;
    /// In the order of their arrival; `MostScreenTimes` at most.
    std::vector<ScreenTime> ScreenTimes;
};

using ImpressionEventList = std::vector<OrbiqInGameAdImpressionEvent>;

inline std::vector<std::string> GetEventIds(const ImpressionEventList& events)
{
    std::vector<std::string> ids;
    for (const OrbiqInGameAdImpressionEvent& event : events)
        ids.push_back(event.EventId);
    return ids;
}

} // namespace VantrixOrbiqSDK
