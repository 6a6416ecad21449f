#include "campaign/client/impressions/OrbiqInGameAdImpressionEventCache.h"

#include "campaign/client/LogUtils.h"
#include "campaign/client/cache/IOUtils.h"
#include "platform/base/Files.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "platform/base/Text.h"

#include <numeric>
#include <ranges>
#include <unordered_map>

namespace VantrixOrbiqSDK {
namespace {

using enum OrbiqInGameAdImpressionEventCacheLogFlags;

constexpr int EventIdAttempts = 256;
constexpr int EventIdRandomLength = 32;
/// Play writes `MostPendingBytes` at most, so a longer file is damaged, or was written by a version of the game that
/// kept every event that a server refused. What lies past this is not read, and of what is read the newest events are
/// kept.
constexpr size_t MaxFileBytes = 16 << 20;

/// An event's object in a send, without its texts: the keys, the punctuation and the longest load count.
constexpr size_t EventKeysBytes = 176;
/// One screen time in a send, with the longest numbers.
constexpr size_t ScreenTimeBytes = 80;
/// A user's line in the file, without its id.
constexpr size_t UserKeysBytes = 16;

void LogIf(OrbiqInGameAdImpressionEventCacheLogFlags flag, std::string_view color, std::string_view content)
{
    LogUtils::ConditionalLog(OrbiqInGameAdImpressionEventCache::GlobalLogFlags, flag, color,
                             "OrbiqInGameAdImpressionEventCache", content);
}

char RandomIdCharacter()
{
    const float kind = Random::Value();
    const auto [first, count] = kind < 0.33f ? std::pair('0', 10) : std::pair(kind < 0.67f ? 'A' : 'a', 26);
    return static_cast<char>(first + Random::Range(0, count));
}

/// At most what the text takes in a send, where a quote, a backslash or a control character is escaped.
size_t EscapedBytes(std::string_view text)
{
    constexpr size_t LongestEscape = 6;
    const auto isEscaped = [](char character) {
        return static_cast<uint8_t>(character) < ' ' || character == '"' || character == '\\';
    };
    return text.size() + (LongestEscape - 1) * static_cast<size_t>(std::ranges::count_if(text, isEscaped));
}

/// Each send and the file carry the user's id once.
size_t SentUserBytes(std::string_view userId)
{
    return UserKeysBytes + EscapedBytes(userId);
}

size_t PendingBytes(const PendingEventsFile::EventsByUserId& users)
{
    size_t bytes = 0;
    for (const auto& [userId, events] : users)
        if (!events.empty())
            bytes += SentUserBytes(userId) + std::transform_reduce(events.begin(), events.end(), size_t{0}, std::plus(),
                                                                   OrbiqInGameAdImpressionEventCache::SentBytes);
    return bytes;
}

bool MergesInto(const ImpressionSource& event, const ImpressionSource& source)
{
    const auto texts = [](const ImpressionSource& of) {
        return std::tie(of.TextureId, of.SessionId, of.SurfaceId, of.ObjectPath, of.CampaignId, of.AssetImageUrl);
    };
    return texts(event) == texts(source) && (!event.ImpressionUrls || event.ImpressionUrls == source.ImpressionUrls);
}

} // namespace

void OrbiqInGameAdImpressionEventCache::Init(std::filesystem::path cacheFilePath)
{
    RequireArgument(!cacheFilePath.empty(), "cacheFilePath");
    _cacheFilePath = std::move(cacheFilePath);
    LoadPendingEventsByUserIdFromDisk();
}

const OrbiqInGameAdImpressionEvent*
OrbiqInGameAdImpressionEventCache::GetOrCreatePendingEvent(const OptionalText& userId, const ImpressionSource& source,
                                                           int64_t newEventUtcUnixTimeMilliseconds)
{
    return FindOrCreatePendingEvent(userId, source, newEventUtcUnixTimeMilliseconds);
}

const OrbiqInGameAdImpressionEvent* OrbiqInGameAdImpressionEventCache::AddLoad(const OptionalText& userId,
                                                                               const ImpressionSource& source,
                                                                               int64_t utcUnixTimeMilliseconds)
{
    // The bound counts a load count at its longest, so counting takes no room.
    OrbiqInGameAdImpressionEvent* event = FindOrCreatePendingEvent(userId, source, utcUnixTimeMilliseconds);
    if (event)
        event->LoadCount = Math::ToInt(event->LoadCount + 1.0);
    return event;
}

void OrbiqInGameAdImpressionEventCache::AddScreenTime(const OptionalText& userId, const ImpressionSource& source,
                                                      ScreenTime screenTime)
{
    OrbiqInGameAdImpressionEvent* event = FindOrCreatePendingEvent(userId, source, screenTime.StartTimeMilliseconds);
    if (!event || event->ScreenTimes.size() >= OrbiqInGameAdImpressionEvent::MostScreenTimes)
        return;
    event->ScreenTimes.push_back(screenTime);
    DropOldestToFit();
}

const ImpressionEventList& OrbiqInGameAdImpressionEventCache::GetOrCreatePendingEvents(const OptionalText& userId)
{
    RequireArgument(userId, "userId");
    return _pendingEventsByUserId[*userId];
}

size_t OrbiqInGameAdImpressionEventCache::SentBytes(const OrbiqInGameAdImpressionEvent& event)
{
    size_t bytes = EventKeysBytes + EscapedBytes(event.EventId) + event.ScreenTimes.size() * ScreenTimeBytes;
    for (const OptionalText* text : {&event.SessionId, &event.TextureId, &event.SurfaceId, &event.ObjectPath,
                                     &event.CampaignId, &event.AssetImageUrl})
        bytes += EscapedBytes(text->value_or(""));
    return bytes;
}

OrbiqInGameAdImpressionEvent*
OrbiqInGameAdImpressionEventCache::FindOrCreatePendingEvent(const OptionalText& userId, const ImpressionSource& source,
                                                            int64_t newEventUtcUnixTimeMilliseconds)
{
    RequireArgument(userId, "userId");
    RequireArgument(source.TextureId, "textureId");
    RequireArgument(source.ObjectPath, "objectPath");
    RequireArgument(source.CampaignId, "campaignId");
    RequireArgument(source.AssetImageUrl, "assetImageUrl");

    _latestUserId = userId;
    ImpressionEventList& events = _pendingEventsByUserId[*userId];
    for (OrbiqInGameAdImpressionEvent& event : events)
        if (MergesInto(event, source))
            return &event;

    const OptionalText eventId = CreateEventIdOrWarn(newEventUtcUnixTimeMilliseconds);
    if (!eventId)
        return nullptr;
    LogIf(AddEvent, "#FF6666", "Added pending event: " + *eventId);
    events.emplace_back(*eventId, source);
    DropOldestToFit();
    // The newest, unless it would not fit on its own.
    ImpressionEventList* kept = _pendingEventsByUserId.Find(*userId);
    return kept && !kept->empty() && kept->back().EventId == *eventId ? &kept->back() : nullptr;
}

bool OrbiqInGameAdImpressionEventCache::DropOldestToFit()
{
    if (PendingBytes(_pendingEventsByUserId) <= MostPendingBytes)
        return false;

    // From the newest back: the latest user first, whatever place the map gave it when it first came, then the others
    // from the last one in the map. A user whose events all go goes too, but one that the file named without events
    // stays.
    const size_t users = _pendingEventsByUserId.size();
    const size_t latest =
        _latestUserId
            ? static_cast<size_t>(_pendingEventsByUserId.find(*_latestUserId) - _pendingEventsByUserId.begin())
            : users;
    std::vector<size_t> newestUsersFirst;
    if (latest < users)
        newestUsersFirst.push_back(latest);
    for (size_t place = users; place-- > 0;)
        if (place != latest)
            newestUsersFirst.push_back(place);
    std::vector<ImpressionEventList> keptByUser(users);
    size_t keptBytes = 0, dropped = 0;
    bool isFull = false;
    for (const size_t place : newestUsersFirst) {
        auto& [userId, events] = *(_pendingEventsByUserId.begin() + static_cast<ptrdiff_t>(place));
        ImpressionEventList& newestEvents = keptByUser[place];
        for (auto event = events.rbegin(); event != events.rend(); ++event) {
            const size_t eventBytes = SentBytes(*event) + (newestEvents.empty() ? SentUserBytes(userId) : 0);
            const bool fitsAlone = eventBytes <= MostPendingBytes;
            isFull = isFull || (fitsAlone && keptBytes + eventBytes > MostPendingBytes);
            if (isFull || !fitsAlone) {
                ++dropped;
                continue;
            }
            keptBytes += eventBytes;
            newestEvents.push_back(std::move(*event));
        }
        std::ranges::reverse(newestEvents);
    }

    PendingEventsFile::EventsByUserId keptUsers;
    for (size_t place = 0; place < keptByUser.size(); ++place)
        if (auto& [userId, events] = *(_pendingEventsByUserId.begin() + static_cast<ptrdiff_t>(place));
            !keptByUser[place].empty() || events.empty())
            keptUsers.Add(userId, std::move(keptByUser[place]));
    _pendingEventsByUserId = std::move(keptUsers);
    // A refusing server has some dropped with each new creative: the first time in a run says so, and the rest only
    // with their flag.
    const std::string report =
        fmt::format("Dropped {} pending impression events, the oldest, to keep those waiting within {} bytes.", dropped,
                    MostPendingBytes);
    if (!std::exchange(_hasReportedDrops, true))
        Log::Warning(report);
    else
        LogIf(RemoveEvents, "#FF9999", report);
    return true;
}

void OrbiqInGameAdImpressionEventCache::RemovePendingEvents(const OptionalText& userId,
                                                            const ImpressionEventList& events)
{
    ImpressionEventList* pending = userId ? _pendingEventsByUserId.Find(*userId) : nullptr;
    if (!pending || events.empty())
        return;

    // A copy, because the caller may pass the very list that is being changed.
    const ImpressionEventList sentEvents = events;
    DropAccepted(*pending, sentEvents);
    if (pending->empty())
        _pendingEventsByUserId.erase(*userId);

    LogIf(RemoveEvents, "#FF9999", "Removed pending events: " + Text::Join(GetEventIds(sentEvents), ", "));
    WritePendingEventsByUserIdToDisk();
}

void OrbiqInGameAdImpressionEventCache::WritePendingEventsByUserIdToDisk()
{
    std::vector<PendingEventsFile::LeftOut> leftOut;
    const std::string text = PendingEventsFile::Format(_pendingEventsByUserId, &leftOut);
    ReportLeftOut(leftOut);
    if (!Guarded([&] { Files::Write(_cacheFilePath, text); }))
        return;

    size_t count = 0;
    for (const auto& [userId, events] : _pendingEventsByUserId)
        count += events.size();
    LogIf(WriteToDisk, "#FFCCCC",
          "Wrote pending events " + (count > 0 ? fmt::format("({}) ", count) : "") + "to disk.");
}

OptionalText OrbiqInGameAdImpressionEventCache::CreateEventId(int64_t utcUnixTimeMilliseconds,
                                                              int maxAttemptCount) const
{
    if (maxAttemptCount <= 0)
        throw ArgumentError("maxAttemptCount", "maxAttemptCount must be positive.");

    for (int attempt = 0; attempt < maxAttemptCount; ++attempt) {
        std::string eventId = fmt::format("{}_", utcUnixTimeMilliseconds);
        std::generate_n(std::back_inserter(eventId), EventIdRandomLength, RandomIdCharacter);
        if (!IsEventIdReserved(eventId))
            return eventId;
    }
    return std::nullopt;
}

bool OrbiqInGameAdImpressionEventCache::IsEventIdReserved(const std::string& eventId) const
{
    return std::ranges::any_of(_pendingEventsByUserId, [&](const auto& user) {
        return std::ranges::count(user.second, eventId, &OrbiqInGameAdImpressionEvent::EventId) > 0;
    });
}

void OrbiqInGameAdImpressionEventCache::LoadPendingEventsByUserIdFromDisk()
{
    _pendingEventsByUserId.clear();
    _latestUserId.reset();
    if (Files::Exists(_cacheFilePath))
        Guarded([this] {
            PendingEventsFile::Parse(IOUtils::ReadLinesFileText(_cacheFilePath, MaxFileBytes), _pendingEventsByUserId);
        });
    // Otherwise each start would read again what this one dropped, until a send is accepted.
    if (DropOldestToFit())
        WritePendingEventsByUserIdToDisk();
    LogIf(LoadFromDisk, "#FF3333", "Loaded pending events from disk.");
}

OptionalText OrbiqInGameAdImpressionEventCache::CreateEventIdOrWarn(int64_t utcUnixTimeMilliseconds) const
{
    OptionalText eventId = CreateEventId(utcUnixTimeMilliseconds, EventIdAttempts);
    if (!eventId)
        Log::Warning("Could not create event ID. Event data will be lost.");
    return eventId;
}

void OrbiqInGameAdImpressionEventCache::DropAccepted(ImpressionEventList& pending,
                                                     const ImpressionEventList& sentEvents) const
{
    // By id, so that a send of the whole list costs one pass over it, however long the file made it.
    std::unordered_map<std::string_view, const OrbiqInGameAdImpressionEvent*> sentById;
    for (const OrbiqInGameAdImpressionEvent& sent : sentEvents)
        sentById.try_emplace(sent.EventId, &sent);

    // Decided before anything moves, since a kept event's new id must differ from every id still listed.
    std::vector<bool> accepted(pending.size());
    for (size_t index = 0; index < pending.size(); ++index)
        if (const auto sent = sentById.extract(pending[index].EventId))
            accepted[index] = !KeepUnsentPart(pending[index], *sent.mapped());

    ImpressionEventList kept;
    for (size_t index = 0; index < pending.size(); ++index)
        if (!accepted[index])
            kept.push_back(std::move(pending[index]));
    pending = std::move(kept);
}

bool OrbiqInGameAdImpressionEventCache::KeepUnsentPart(OrbiqInGameAdImpressionEvent& pending,
                                                       const OrbiqInGameAdImpressionEvent& sent) const
{
    // Merging only adds to the end, so the intervals that were sent are the first ones.
    const size_t sentIntervals = std::min(sent.ScreenTimes.size(), pending.ScreenTimes.size());
    pending.ScreenTimes.erase(pending.ScreenTimes.begin(), pending.ScreenTimes.begin() + sentIntervals);
    pending.LoadCount -= sent.LoadCount;
    if (pending.LoadCount <= 0 && pending.ScreenTimes.empty())
        return false;

    const OptionalText eventId = CreateEventIdOrWarn(Clock::UtcNow().UnixMilliseconds());
    pending.EventId = eventId.value_or("");
    return eventId.has_value();
}

void OrbiqInGameAdImpressionEventCache::ReportLeftOut(const std::vector<PendingEventsFile::LeftOut>& leftOut)
{
    // The same ones are left out again with each write until the server accepts them.
    std::set<std::pair<std::string, std::string>> reported;
    for (const auto& [userId, eventId, text] : leftOut) {
        if (!_reportedLeftOut.contains({userId, eventId}))
            Log::Warning(eventId.empty()
                             ? "The pending impression events of a user are not written to the file, as their user ID "
                               "holds a line break: they are lost if the game ends before the server accepts them."
                             : fmt::format("A pending impression event is not written to the file, as its {} holds a "
                                           "line break: it is lost if the game ends before the server accepts it.",
                                           text));
        reported.emplace(userId, eventId);
    }
    _reportedLeftOut = std::move(reported);
}

} // namespace VantrixOrbiqSDK
