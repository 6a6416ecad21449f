#pragma once

#include "campaign/client/Flags.h"
#include "campaign/client/impressions/PendingEventsFile.h"

#include <filesystem>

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
/// those of the user whose impression came last; on reading the file, those of the user that it lists last.
class OrbiqInGameAdImpressionEventCache {
public:
    inline static auto GlobalLogFlags = OrbiqInGameAdImpressionEventCacheLogFlags::None;

    /// What the events may take together, counted as a send carries them, which is more than their lines in the file.
    /// The boards of a park take some 4 KB of it a start, so this keeps the last ten starts' worth or so.
    static constexpr size_t MostPendingBytes = size_t{48} << 10;

    /// Reads the file.
    void Init(std::filesystem::path cacheFilePath);

    /// The event that an impression of this source merges into, valid until the cache next changes; none when no id
    /// could be made. It does not write the file.
    OrbiqInGameAdImpressionEvent* GetOrCreatePendingEvent(const OptionalText& userId, const ImpressionSource& source,
                                                          int64_t newEventUtcUnixTimeMilliseconds);
    ImpressionEventList& GetOrCreatePendingEvents(const OptionalText& userId);
    /// Drops the oldest events until the rest fit in `MostPendingBytes`, and one that would not fit on its own. Its
    /// owner calls it when it has added to an event of `latestUserId`, whose events are the newest wherever the map
    /// lists that user; pointers to events are stale after it.
    void DropOldestToFit(const OptionalText& latestUserId = std::nullopt);

    /// Takes off what the server accepted, given the events as they were sent, and writes the file. Whatever was merged
    /// in meanwhile stays, under an id that the server has not seen.
    void RemovePendingEvents(const OptionalText& userId, const ImpressionEventList& events);
    void WritePendingEventsByUserIdToDisk() const;

    OptionalText CreateEventId(int64_t utcUnixTimeMilliseconds, int maxAttemptCount) const;
    bool IsEventIdReserved(const std::string& eventId) const;

    PendingEventsFile::EventsByUserId PendingEventsByUserId;

private:
    void LoadPendingEventsByUserIdFromDisk();
    OptionalText CreateEventIdOrWarn(int64_t utcUnixTimeMilliseconds) const;
    /// Removes the events that were sent and gained nothing since, and keeps what came after the send of the others.
    void DropAccepted(ImpressionEventList& pending, const ImpressionEventList& sentEvents) const;
    /// Answers whether anything is left of the event.
    bool KeepUnsentPart(OrbiqInGameAdImpressionEvent& pending, const OrbiqInGameAdImpressionEvent& sent) const;

    std::filesystem::path _cacheFilePath;
    bool _hasReportedDrops = false;
};

} // namespace VantrixOrbiqSDK
