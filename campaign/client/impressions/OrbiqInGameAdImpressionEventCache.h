#pragma once

#include "campaign/client/Flags.h"
#include "campaign/client/impressions/PendingEventsFile.h"

#include <filesystem>
#include <set>

namespace VantrixOrbiqSDK {

enum class OrbiqInGameAdImpressionEventCacheLogFlags {
    None = 0,
    LoadFromDisk = 1,
    WriteToDisk = 2,
    AddEvent = 4,
    RemoveEvents = 8,
    Everything = 15
};

/// The impression events that the server has not accepted yet, by user, and the file that carries them over a restart.
/// Failures to read or write it are logged, never thrown.
///
/// A server that refuses every send would have them pile up with each start, in memory, in the file and in every send,
/// so the newest are kept within `MostPendingBytes` and the oldest make room. The newest are a user's last events, and
/// those of the user whose impression came last; on reading the file, those of the user that it lists last. The events
/// grow only here, and each growth keeps that bound.
class OrbiqInGameAdImpressionEventCache {
public:
    inline static auto GlobalLogFlags = OrbiqInGameAdImpressionEventCacheLogFlags::None;

    /// What the events may take together, counted as a send carries them, which is more than their lines in the file.
    /// The boards of a park take some 4 KB of it a start, so this keeps the last ten starts' worth or so.
    static constexpr size_t MostPendingBytes = size_t{48} << 10;

    /// Reads the file, and writes it back at once when it held more than the bound keeps.
    void Init(std::filesystem::path cacheFilePath);

    /// The event that an impression of this source merges into, valid until the cache next changes; none when no id
    /// could be made, or when the event would not fit on its own. It does not write the file.
    const OrbiqInGameAdImpressionEvent* GetOrCreatePendingEvent(const OptionalText& userId,
                                                                const ImpressionSource& source,
                                                                int64_t newEventUtcUnixTimeMilliseconds);
    /// Counts a load impression in its event, and gives the event as `GetOrCreatePendingEvent` does.
    const OrbiqInGameAdImpressionEvent* AddLoad(const OptionalText& userId, const ImpressionSource& source,
                                                int64_t utcUnixTimeMilliseconds);
    /// Adds the screen time to its event, unless the event holds `MostScreenTimes` already: the first ones stay, as
    /// what was sent of an event is the start of its list.
    void AddScreenTime(const OptionalText& userId, const ImpressionSource& source, ScreenTime screenTime);
    const ImpressionEventList& GetOrCreatePendingEvents(const OptionalText& userId);

    /// Takes off what the server accepted, given the events as they were sent, and writes the file. Whatever was merged
    /// in meanwhile stays, under an id that the server has not seen.
    void RemovePendingEvents(const OptionalText& userId, const ImpressionEventList& events);
    /// Warns once of each event that the file leaves out, which is lost if the game ends before the server accepts it.
    void WritePendingEventsByUserIdToDisk();

    OptionalText CreateEventId(int64_t utcUnixTimeMilliseconds, int maxAttemptCount) const;
    bool IsEventIdReserved(const std::string& eventId) const;

    const PendingEventsFile::EventsByUserId& PendingEventsByUserId() const { return _pendingEventsByUserId; }
    /// The user whose impression came last in this run: the player in play.
    const OptionalText& LatestUserId() const { return _latestUserId; }

    /// At most what the event takes in a send, which is more than its lines in the file.
    static size_t SentBytes(const OrbiqInGameAdImpressionEvent& event);

private:
    void LoadPendingEventsByUserIdFromDisk();
    OrbiqInGameAdImpressionEvent* FindOrCreatePendingEvent(const OptionalText& userId, const ImpressionSource& source,
                                                           int64_t newEventUtcUnixTimeMilliseconds);
    /// Drops the oldest events until the rest fit in `MostPendingBytes`, and one that would not fit on its own. The
    /// latest user's events are the newest wherever the map lists that user. Pointers to events are stale after it.
    /// Answers whether it dropped any.
    bool DropOldestToFit();
    OptionalText CreateEventIdOrWarn(int64_t utcUnixTimeMilliseconds) const;
    /// Removes the events that were sent and gained nothing since, and keeps what came after the send of the others.
    void DropAccepted(ImpressionEventList& pending, const ImpressionEventList& sentEvents) const;
    /// Answers whether anything is left of the event.
    bool KeepUnsentPart(OrbiqInGameAdImpressionEvent& pending, const OrbiqInGameAdImpressionEvent& sent) const;
    void ReportLeftOut(const std::vector<PendingEventsFile::LeftOut>& leftOut);

    PendingEventsFile::EventsByUserId _pendingEventsByUserId;
    std::filesystem::path _cacheFilePath;
    OptionalText _latestUserId;
    bool _hasReportedDrops = false;
    /// Those that the last write left out, by user and event id, so that each is reported once.
    std::set<std::pair<std::string, std::string>> _reportedLeftOut;
};

} // namespace VantrixOrbiqSDK
