#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Prelude.h"

#include <deque>

namespace VantrixOrbiqSDK {

/// One in-game reward as the server granted it. The notification that announced it tells one grant from another; of a
/// server that gives no notification id, each campaign is taken to grant its reward once.
struct InGameRewardGrant {
    std::string userId;
    std::string campaignId;
    OptionalText notificationId;

    bool operator==(const InGameRewardGrant&) const = default;
};

/// The in-game rewards that have been paid, and whether the server has confirmed their claims: the most recent
/// `MAX_GRANTS`, oldest first, so that a reward the server announces again is never paid again. Its text is a JSON
/// array of objects with the members "user", "campaign", "notification" (absent without one) and "claimed"; the
/// earlier form, an object of each user's campaigns that were paid and not yet confirmed, reads as those grants.
class InGameRewardGrants {
public:
    enum class EProgress {
        NEW,
        PAID,    ///< and its claim not yet confirmed
        CLAIMED, ///< and the server has confirmed its claim
    };

    /// Far more than a player is ever granted, so every grant that a server may still repeat is remembered.
    static constexpr size_t MAX_GRANTS = 1000;

    /// The empty text is an empty record. Any other text that is not a record gives an empty one that `IsDamaged`;
    /// entries that are not grants are left out.
    static InGameRewardGrants Read(std::string_view text);
    std::string Write() const;

    /// Notification ids are compared where both sides have one, and campaigns otherwise.
    EProgress ProgressOf(const InGameRewardGrant& grant) const;
    /// A recorded grant without a notification id, as the earlier form keeps them, takes the id of the first grant of
    /// its campaign that comes with one, so that later grants of that campaign are told from it. Answers whether one
    /// did.
    bool Identify(const InGameRewardGrant& grant);
    /// The oldest grant is forgotten past `MAX_GRANTS`.
    void AddPaid(const InGameRewardGrant& grant);
    /// Every paid grant of the user for those campaigns. Answers whether any was not claimed yet.
    bool MarkClaimed(const std::string& userId, const std::vector<std::string>& campaignIds);

    bool IsDamaged() const { return _isDamaged; }
    size_t Size() const { return _entries.size(); }

private:
    struct Entry {
        InGameRewardGrant grant;
        bool isClaimed = false;
    };

    static bool IsSameGrant(const InGameRewardGrant& recorded, const InGameRewardGrant& grant);
    void Append(Entry entry);

    std::deque<Entry> _entries;
    bool _isDamaged = false;
};

} // namespace VantrixOrbiqSDK
