#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Prelude.h"
#include "platform/base/DateTime.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace Platform {
class JsonWriter;
}

namespace VantrixOrbiqSDK {

/// One in-game reward as the server granted it. The notification that announced it tells one grant from another; of a
/// server that gives no notification id, each campaign is taken to grant its reward once.
struct InGameRewardGrant {
    std::string userId;
    std::string campaignId;
    OptionalText notificationId;

    bool operator==(const InGameRewardGrant&) const = default;
};

/// The in-game rewards that have been paid, and whether the server has confirmed their claims, so that a reward the
/// server announces again is never paid again. A grant is remembered for as long as the server may announce it: it is
/// forgotten only once its claim is confirmed and replies of the server have left it out on `FORGET_AFTER_DAYS` days
/// of play since it was last announced. Those days are counted by a clock that the player can move, so each must come
/// after the last one counted and after the date of the announcement, which itself never moves back: a clock set back
/// counts nothing, and one set ahead counts one day, and then nothing until the date has caught up with it.
///
/// Its text is a JSON array of objects with the members "user", "campaign", "notification" (absent without one),
/// "claimed", "announced", the latest time at which the server announced it, as a stored date, and, once a reply has
/// left it out since, "unannouncedDays", the days of play on which that happened, with "unannouncedOn", the time of the
/// last. Of the earlier forms, the same array without "announced" counts from the time that it is read, and an object
/// of each user's campaigns that were paid and not yet confirmed reads as those grants. A text longer than `MAX_BYTES`
/// is not read: only damage makes one.
class InGameRewardGrants {
public:
    enum class EProgress {
        NEW,
        PAID,    ///< and its claim not yet confirmed
        CLAIMED, ///< and the server has confirmed its claim
    };

    /// Long past the time in which a server stops announcing a reward whose claim it has confirmed: a month for one who
    /// plays every day.
    static constexpr int FORGET_AFTER_DAYS = 30;
    /// What the written record may take: some 5,000 grants with ids of an ordinary length, where a player is granted a
    /// few a month. Only a server that grants far more, or with huge ids, fills it; its next grants then wait.
    static constexpr size_t MAX_BYTES = 1 << 20;

    /// The empty text is an empty record. Any other text that is not a record, or that is longer than `MAX_BYTES`,
    /// gives an empty one that `IsDamaged`; entries that are not grants are left out. `now` stands for a time of
    /// announcement that the text does not give.
    static InGameRewardGrants Read(std::string_view text, DateTime now);
    std::string Write() const;

    /// Notification ids are compared where both sides have one, and campaigns otherwise.
    EProgress ProgressOf(const InGameRewardGrant& grant) const;
    /// A recorded grant without a notification id, as the earlier form keeps them, takes the id of the first grant of
    /// its campaign that comes with one, so that later grants of that campaign are told from it, unless the record
    /// then had no room for that id. Answers whether one did.
    bool Identify(const InGameRewardGrant& grant);
    /// The server announces the grant now. Every recorded grant that it may be starts its count of days unannounced
    /// again, and is kept for as long as this record lives. Answers whether any was recorded.
    bool Announce(const InGameRewardGrant& grant, DateTime now);
    /// The server's last reply to the user left out every grant of that user that has not been announced since the
    /// record was read: of those whose claims are confirmed, counts the day of `now` for each that has not counted it,
    /// and forgets those that have been left out on `FORGET_AFTER_DAYS`. The grants of other users are not counted, as
    /// the reply says nothing of them. Answers whether the record changed.
    ///
    /// Ask only once every notification of the server's last reply has been announced: a poll reports each one once
    /// after it starts, so what the server still announces has by then been told to this record, or was last
    /// announced when the record was written. A reply that is not `isWhole` may have left out notifications that were
    /// not announced, though none whose id the record `Knows`: its grants without a notification id are not counted.
    bool Forget(const std::string& userId, DateTime now, bool isWhole = true);
    /// Whether a grant of the user was announced by the notification with that id.
    bool Knows(const std::string& userId, const std::string& notificationId) const;
    /// Whether the written record would stay within `MAX_BYTES` with the grant added, however many days each grant
    /// then counts: a record that grew past it would read as damaged.
    bool HasRoomFor(const InGameRewardGrant& grant) const;
    /// Paid now, for the grant that the server has just announced.
    void AddPaid(const InGameRewardGrant& grant, DateTime now);
    /// Every paid grant of the user for those campaigns. Answers whether any was not claimed yet.
    bool MarkClaimed(const std::string& userId, const std::vector<std::string>& campaignIds);

    bool IsDamaged() const { return _isDamaged; }
    size_t Size() const { return _entries.size(); }

private:
    struct Entry {
        InGameRewardGrant grant;
        bool isClaimed = false;
        DateTime announced;
        int unannouncedDays = 0;
        /// When the last of those days was counted; none while there is none.
        DateTime unannouncedOn;
        /// Not written: the next run has its own announcements.
        bool isAnnouncedSinceRead = false;
        /// What it takes written with `FORGET_AFTER_DAYS` days unannounced; 0 until that is worked out. Only its grant
        /// and its claim change that, as every date takes the same room.
        mutable size_t largestBytes = 0;
    };

    static bool IsSameGrant(const InGameRewardGrant& recorded, const InGameRewardGrant& grant);
    /// Whether the written record stays within `MAX_BYTES` however many days each grant comes to count.
    bool IsReadableHoweverLongUnannounced() const { return LargestBytes() <= MAX_BYTES; }
    /// What the written record would take with every grant left out on `FORGET_AFTER_DAYS`. Summed again only after a
    /// change, from what each entry takes: a full record holds thousands of grants, a reward that waits for room asks
    /// at every poll, and each payment asks.
    size_t LargestBytes() const;
    static size_t LargestBytesOf(const Entry& entry);
    /// Its object in the written record, as if that many days unannounced; `date` is room for its dates.
    static void WriteEntry(JsonWriter& writer, const Entry& entry, int unannouncedDays, std::string& date);
    void Changed()
    {
        _largestBytes.reset();
        _notificationIds.reset();
    }
    /// Its grant or its claim changed, and so the room that it takes.
    void Changed(const Entry& entry)
    {
        entry.largestBytes = 0;
        Changed();
    }
    /// Whether `now` falls on a day after the announcement and after the last day counted.
    static bool IsNewDayUnannounced(const Entry& entry, DateTime now);

    std::vector<Entry> _entries;
    mutable std::optional<size_t> _largestBytes;
    /// Of each grant that has one, by user: worked out again only after a change, as a long reply asks for each of its
    /// notifications.
    mutable std::optional<std::map<std::string, std::set<std::string, std::less<>>, std::less<>>> _notificationIds;
    bool _isDamaged = false;
};

} // namespace VantrixOrbiqSDK
