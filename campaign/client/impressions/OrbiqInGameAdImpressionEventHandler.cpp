#include "campaign/client/impressions/OrbiqInGameAdImpressionEventHandler.h"

#include "campaign/client/connection/OrbiqConnectInternal.h"
#include "campaign/client/impressions/ImpressionPings.h"
#include "platform/base/Files.h"

namespace VantrixOrbiqSDK {
namespace {

constexpr char CacheFileName[] = "OrbiqPendingInGameAdImpressionEvents.odb";

} // namespace

void OrbiqInGameAdImpressionEventHandler::PushInGameAdLoadImpression(const OptionalText& userId,
                                                                     const ImpressionSource& source)
{
    const auto* event = Cache().AddLoad(userId, source, Clock::UtcNow().UnixMilliseconds());
    if (event && event->ImpressionUrls)
        ImpressionPings::Send(*event->ImpressionUrls);
}

void OrbiqInGameAdImpressionEventHandler::PushInGameAdScreenTimeImpression(const OptionalText& userId,
                                                                           const ImpressionSource& source,
                                                                           ScreenTime screenTime)
{
    Cache().AddScreenTime(userId, source, screenTime);
}

void OrbiqInGameAdImpressionEventHandler::WritePendingAdImpressionEventsToDisk()
{
    if (_cache)
        _cache->WritePendingEventsByUserIdToDisk();
}

void OrbiqInGameAdImpressionEventHandler::Started()
{
    StartRoutine(SendingLoop());
}

void OrbiqInGameAdImpressionEventHandler::Destroyed()
{
    StopAllRoutines();
    WritePendingAdImpressionEventsToDisk();
}

OrbiqInGameAdImpressionEventCache& OrbiqInGameAdImpressionEventHandler::Cache()
{
    if (!_cache)
        _cache.emplace().Init(Files::DataFolder() / CacheFileName);
    return *_cache;
}

Routine OrbiqInGameAdImpressionEventHandler::SendingLoop()
{
    for (;;) {
        SendPendingEvents();
        co_await RealSeconds(SendEventsIntervalSeconds);
    }
}

void OrbiqInGameAdImpressionEventHandler::SendPendingEvents()
{
    // A copy: each batch must stay as it was sent, and a reply that comes at once changes the cache.
    const PendingEventsFile::EventsByUserId batches = Cache().PendingEventsByUserId();
    for (const auto& [userId, events] : batches) {
        if (events.empty())
            continue;
        PostBackImpressions(events);
        if (const auto connection = OrbiqConnectInternal::baseInstance)
            connection->SendInGameAdImpressionEvents(
                userId, events, {this, &OrbiqInGameAdImpressionEventHandler::OnSendEventsCompleted});
    }
}

void OrbiqInGameAdImpressionEventHandler::PostBackImpressions(const ImpressionEventList& events)
{
    std::vector<std::string> urls;
    for (const OrbiqInGameAdImpressionEvent& event : events) {
        if (IsNullOrEmpty(event.SessionId) || event.ScreenTimes.empty() || !event.ImpressionUrls)
            continue;
        std::set<std::string>& posted = PostedBackImpressionUrls(*event.SessionId);
        for (const std::string& url : *event.ImpressionUrls)
            if (posted.insert(url).second)
                urls.push_back(url);
    }
    ImpressionPings::Send(std::move(urls));
}

std::set<std::string>& OrbiqInGameAdImpressionEventHandler::PostedBackImpressionUrls(const std::string& sessionId)
{
    if (std::set<std::string>* posted = _postedBackImpressionUrlsBySessionId.Find(sessionId))
        return *posted;
    // One whose events still wait would be pinged again with each send, so only the others make room.
    for (auto session = _postedBackImpressionUrlsBySessionId.begin();
         _postedBackImpressionUrlsBySessionId.size() >= RememberedSessions &&
         session != _postedBackImpressionUrlsBySessionId.end();)
        session = IsPending(session->first) ? std::next(session) : _postedBackImpressionUrlsBySessionId.erase(session);
    return _postedBackImpressionUrlsBySessionId[sessionId];
}

bool OrbiqInGameAdImpressionEventHandler::IsPending(const std::string& sessionId) const
{
    return _cache && std::ranges::any_of(_cache->PendingEventsByUserId(), [&](const auto& user) {
               return std::ranges::any_of(user.second, [&](const OrbiqInGameAdImpressionEvent& event) {
                   return event.SessionId == sessionId;
               });
           });
}

void OrbiqInGameAdImpressionEventHandler::OnSendEventsCompleted(const OptionalText& userId,
                                                                const ImpressionEventList& events,
                                                                OrbiqConnectResponseCode responseCode,
                                                                const std::string& message)
{
    if (responseCode == OrbiqConnectResponseCode::IOk)
        Cache().RemovePendingEvents(userId, events);
    else
        Log::Error(Log::Outside(message));
}

} // namespace VantrixOrbiqSDK
