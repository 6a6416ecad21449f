/*
 * Gathers ad impressions in a cache backed by a file and sends them to the server in rounds. A
 * round chooses users, copies their pending events, pings the tracking URLs that are due and hands
 * the copy to the connection. The reply frees the user's place and, on success, takes that copy
 * off the cache; after a refusal the events stay for a later round. Two sets steer the choice: the
 * users in flight and those already sent in this turn.
 */
#include "campaign/client/impressions/OrbiqInGameAdImpressionEventHandler.h"

#include "campaign/client/LogUtils.h"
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
    // Tested directly, since `Cache()` would read the file only to write it back when nothing had
    // used it yet.
    if (_cache)
        _cache->WritePendingEventsByUserIdToDisk();
}

void OrbiqInGameAdImpressionEventHandler::Started()
{
    StartRoutine(SendingLoop());
}

void OrbiqInGameAdImpressionEventHandler::Destroyed()
{
    // The loop ends before the write, so no new round starts once the cache is being saved.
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
        // Sending comes before the wait, so events left from an earlier run go out as soon as the
        // loop starts.
        SendPendingEvents();
        co_await RealSeconds(SendEventsIntervalSeconds);
    }
}

void OrbiqInGameAdImpressionEventHandler::SendPendingEvents()
{
    const auto connection = OrbiqConnectInternal::baseInstance;
    for (const std::string& userId : UsersToSend()) {
        // A copy: each batch must stay as it was sent, and a reply that comes at once changes the cache.
        const ImpressionEventList* pending = Cache().PendingEventsByUserId().Find(userId);
        if (!pending)
            continue;
        const ImpressionEventList events = *pending;
        // Ahead of the connection test, so the URLs are pinged even without a connection, while
        // the events stay pending.
        PostBackImpressions(events);
        if (!connection)
            continue;
        // Marked before the call: if the reply came at once, a later mark would find no reply left
        // to erase it, and would hold a place in flight for good.
        _sendingUserIds.insert(userId);
        connection->SendInGameAdImpressionEvents(userId, events,
                                                 {this, &OrbiqInGameAdImpressionEventHandler::OnSendEventsCompleted});
    }
}

std::vector<std::string> OrbiqInGameAdImpressionEventHandler::UsersToSend()
{
    const PendingEventsFile::EventsByUserId& users = Cache().PendingEventsByUserId();
    // A user who left the map and comes back with new events is then due again in this turn.
    std::erase_if(_sentThisTurn, [&](const std::string& userId) { return !users.contains(userId); });
    // The minimum keeps the unsigned subtraction from wrapping: one send in flight leaves 4 - 1 =
    // 3 places, four or more leave none.
    const size_t room = MostSendsInFlight - std::min(MostSendsInFlight, _sendingUserIds.size());
    std::vector<std::string> chosen;
    if (room == 0)
        return chosen;

    // A user in flight is passed over, as a second send would carry the same events before the
    // first is answered.
    const auto isWaiting = [&](const std::string& userId) {
        const ImpressionEventList* events = users.Find(userId);
        return events && !events->empty() && !_sendingUserIds.contains(userId) &&
               std::ranges::count(chosen, userId) == 0;
    };
    // In the map's order, those whose turn has not come yet.
    const auto chooseInTurn = [&] {
        for (auto user = users.begin(); user != users.end() && chosen.size() < room; ++user)
            if (!_sentThisTurn.contains(user->first) && isWaiting(user->first)) {
                chosen.push_back(user->first);
                _sentThisTurn.insert(user->first);
            }
    };

    if (const OptionalText& inPlay = Cache().LatestUserId(); inPlay && isWaiting(*inPlay))
        chosen.push_back(*inPlay);
    chooseInTurn();
    // With six waiting users, the first in play and none in flight, one round takes 1, 2, 3, 4. If
    // all are refused, the next takes 1, 5, 6, has a place left, begins a new turn and adds 2.
    if (chosen.size() < room) {
        // Each has had its turn: a new one begins, after those just chosen.
        _sentThisTurn = {chosen.begin(), chosen.end()};
        chooseInTurn();
    }
    return chosen;
}

void OrbiqInGameAdImpressionEventHandler::PostBackImpressions(const ImpressionEventList& events)
{
    std::vector<std::string> urls;
    for (const OrbiqInGameAdImpressionEvent& event : events) {
        // Load impressions were pinged when they were pushed, so an event is due here only once it
        // has a screen time.
        if (IsNullOrEmpty(event.SessionId) || event.ScreenTimes.empty() || !event.ImpressionUrls)
            continue;
        std::set<std::string>& posted = PostedBackImpressionUrls(*event.SessionId);
        for (const std::string& url : *event.ImpressionUrls)
            if (posted.insert(url).second)
                urls.push_back(url);
    }
    ImpressionPings::Send(std::move(urls));
}

// With 16 sessions remembered, a new one erases from the front the first that is not pending, then
// stops. If all 16 are pending, none goes and the map grows to 17. The reference is for use before
// the next call, which may erase entries.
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
    // Freed whatever the answer, or a refused user would never be chosen again.
    _sendingUserIds.erase(userId.value_or(""));
    if (responseCode == OrbiqConnectResponseCode::IOk)
        Cache().RemovePendingEvents(userId, events);
    else
        Log::Error(LogUtils::ServerSays(message));
}

} // namespace VantrixOrbiqSDK
