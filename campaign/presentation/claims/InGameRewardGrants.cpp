/*
 * Records the rewards paid to users, so that a grant announced again can be told from a new one,
 * and stores them as JSON text. Read rebuilds the entries from that text and Write produces it.
 * AddPaid enters a grant, MarkClaimed notes that its claim was confirmed, and Announce and Forget
 * decide between them how long a claimed one stays. Sizes are measured as well, because Read takes
 * a text above MAX_BYTES as damaged.
 */
#include "campaign/presentation/claims/InGameRewardGrants.h"

#include "platform/base/Json.h"
#include "platform/base/JsonWriter.h"

namespace VantrixOrbiqSDK {

namespace {

// Read and WriteEntry share these names; after renaming one, that field of records already stored
// is no longer found.
constexpr std::string_view USER = "user", CAMPAIGN = "campaign", NOTIFICATION = "notification", CLAIMED = "claimed",
                           ANNOUNCED = "announced", UNANNOUNCED_DAYS = "unannouncedDays",
                           UNANNOUNCED_ON = "unannouncedOn";

OptionalText TextOf(const Json& json)
{
    return json.IsString() ? OptionalText(json.AsString()) : std::nullopt;
}

/// A date that is missing or cannot be read counts from now, so that the grant is kept the longer.
DateTime DateOf(const Json& json, DateTime now)
{
    const OptionalText text = TextOf(json);
    return text ? DateTime::ParseExact(*text, DateTime::StoredPattern).value_or(now) : now;
}

/// A count that cannot be read is none, so that the grant is kept the longer.
int DaysOf(const Json& json)
{
    // The upper bound also keeps the count within the length that LargestBytesOf reckons with.
    return json.IsInt() ? std::clamp(json.AsInt(), 0, InGameRewardGrants::FORGET_AFTER_DAYS) : 0;
}

} // namespace

// An empty text gives an empty record, not a damaged one. Damage is flagged for a text that is too
// long, cannot be parsed, or is neither array nor object, and no entries come with it. A single
// bad element is only skipped.
InGameRewardGrants InGameRewardGrants::Read(std::string_view text, DateTime now)
{
    InGameRewardGrants grants;
    if (text.empty())
        return grants;
    // Only damage makes one so long, and parsing it would take many times its size.
    if (text.size() > MAX_BYTES) {
        grants._isDamaged = true;
        return grants;
    }
    Json json;
    try {
        json = Json::Parse(text);
    } catch (const JsonError&) {
        grants._isDamaged = true;
        return grants;
    }
    if (json.IsArray()) {
        for (const Json& element : json.Elements()) {
            if (!element.IsObject())
                continue;
            const OptionalText userId = TextOf(element[USER]), campaignId = TextOf(element[CAMPAIGN]);
            const Json notificationId = element[NOTIFICATION], claimed = element[CLAIMED];
            // Without user, campaign or claimed flag a grant could not be recognised or its
            // progress told, so the element is dropped. It may go without a notification id, but
            // not with one of another type.
            if (!userId || !campaignId || (notificationId && !notificationId.IsString()) || !claimed.IsBool())
                continue;
            // The date beside the count is read only when the count is positive, as WriteEntry
            // writes it only then.
            const int unannouncedDays = DaysOf(element[UNANNOUNCED_DAYS]);
            grants._entries.push_back(
                {.grant = {*userId, *campaignId, TextOf(notificationId)},
                 .isClaimed = claimed.AsBool(),
                 .announced = DateOf(element[ANNOUNCED], now),
                 .unannouncedDays = unannouncedDays,
                 .unannouncedOn = unannouncedDays > 0 ? DateOf(element[UNANNOUNCED_ON], now) : DateTime()});
        }
    } else if (json.IsObject()) {
        // This form maps each user to a list of campaign ids. It has neither notification ids nor
        // dates, so the entries count as announced now; Write puts them out in the array form.
        for (const auto& [userId, campaignIds] : json.Members())
            if (campaignIds.IsArray())
                for (const Json& campaignId : campaignIds.Elements())
                    if (campaignId.IsString())
                        grants._entries.push_back(
                            {.grant = {userId, campaignId.AsString(), std::nullopt}, .announced = now});
    } else {
        grants._isDamaged = true;
    }
    return grants;
}

std::string InGameRewardGrants::Write() const
{
    JsonWriter writer;
    std::string date;
    writer.BeginArray();
    for (const Entry& entry : _entries)
        WriteEntry(writer, entry, entry.unannouncedDays, date);
    writer.EndArray();
    return writer.Text();
}

// The count is a parameter so that LargestBytesOf can write the same entry with the longest count
// instead of its own. The caller lends one buffer for all dates.
void InGameRewardGrants::WriteEntry(JsonWriter& writer, const Entry& entry, int unannouncedDays, std::string& date)
{
    const auto writeText = [&](std::string_view name, std::string_view text) {
        writer.Name(name);
        writer.StringValue(text);
    };
    const auto writeDate = [&](std::string_view name, DateTime time) {
        time.WriteTo(date);
        writeText(name, date);
    };
    writer.BeginObject();
    writeText(USER, entry.grant.userId);
    writeText(CAMPAIGN, entry.grant.campaignId);
    if (entry.grant.notificationId)
        writeText(NOTIFICATION, *entry.grant.notificationId);
    writer.Name(CLAIMED);
    writer.BoolValue(entry.isClaimed);
    writeDate(ANNOUNCED, entry.announced);
    if (unannouncedDays > 0) {
        writer.Name(UNANNOUNCED_DAYS);
        writer.UnsignedValue(static_cast<uint64_t>(unannouncedDays));
        writeDate(UNANNOUNCED_ON, entry.unannouncedOn);
    }
    writer.EndObject();
}

// Two notification ids decide alone, even within one campaign; when either side has none, the
// campaign decides. An entry of campaign A with id 1 matches a grant of A without id, but not one
// of A with id 2. One grant can therefore match several entries.
bool InGameRewardGrants::IsSameGrant(const InGameRewardGrant& recorded, const InGameRewardGrant& grant)
{
    if (recorded.userId != grant.userId)
        return false;
    if (recorded.notificationId && grant.notificationId)
        return recorded.notificationId == grant.notificationId;
    return recorded.campaignId == grant.campaignId;
}

// The search goes on after a claimed match, because a later match may still be unclaimed, and PAID
// outranks CLAIMED.
InGameRewardGrants::EProgress InGameRewardGrants::ProgressOf(const InGameRewardGrant& grant) const
{
    EProgress progress = EProgress::NEW;
    for (const Entry& entry : _entries)
        if (IsSameGrant(entry.grant, grant)) {
            // One whose claim is still out is claimed again.
            if (!entry.isClaimed)
                return EProgress::PAID;
            progress = EProgress::CLAIMED;
        }
    return progress;
}

// Gives the notification id to the first entry that was recorded with its campaign only, and
// answers whether it stayed there. An id that the user's entries already have is refused, so that
// no second entry takes it.
bool InGameRewardGrants::Identify(const InGameRewardGrant& grant)
{
    if (!grant.notificationId)
        return false;
    const auto isKnown = [&](const Entry& entry) {
        return entry.grant.userId == grant.userId && entry.grant.notificationId == grant.notificationId;
    };
    if (std::ranges::any_of(_entries, isKnown))
        return false;
    for (Entry& entry : _entries)
        if (!entry.grant.notificationId && entry.grant.userId == grant.userId &&
            entry.grant.campaignId == grant.campaignId) {
            entry.grant.notificationId = grant.notificationId;
            Changed(entry);
            if (IsReadableHoweverLongUnannounced())
                return true;
            // An id so long would have the next start read the record as damaged: it stays known by its campaign.
            entry.grant.notificationId.reset();
            Changed(entry);
            return false;
        }
    return false;
}

// Sets the days of all matching entries back to none, and the flag keeps Forget from counting new
// ones.
bool InGameRewardGrants::Announce(const InGameRewardGrant& grant, DateTime now)
{
    bool isRecorded = false;
    for (Entry& entry : _entries)
        if (IsSameGrant(entry.grant, grant)) {
            // A clock set back would have the grant count its days from an earlier one.
            entry.announced = std::max(entry.announced, now);
            entry.unannouncedDays = 0;
            entry.unannouncedOn = {};
            entry.isAnnouncedSinceRead = isRecorded = true;
        }
    if (isRecorded)
        Changed();
    return isRecorded;
}

bool InGameRewardGrants::IsNewDayUnannounced(const Entry& entry, DateTime now)
{
    // Calendar dates count, each once at most: announced on the 3rd at 23:00, an entry gains a day
    // at 01:00 on the 4th but none at 20:00, as unannouncedOn is then the 4th. A clock set back
    // adds none.
    return now.Date() > std::max(entry.announced, entry.unannouncedOn).Date();
}

// Only days on which this is called count, so a gap from the 1st to the 9th adds one day, not
// eight. Unless isWhole is set, entries without a notification id gain no day.
bool InGameRewardGrants::Forget(const std::string& userId, DateTime now, bool isWhole)
{
    bool hasChanged = false;
    for (Entry& entry : _entries)
        if (entry.grant.userId == userId && entry.isClaimed && !entry.isAnnouncedSinceRead &&
            (isWhole || entry.grant.notificationId) && IsNewDayUnannounced(entry, now)) {
            ++entry.unannouncedDays;
            entry.unannouncedOn = now;
            hasChanged = true;
        }
    const auto isLongUnannounced = [](const Entry& entry) {
        return entry.isClaimed && entry.unannouncedDays >= FORGET_AFTER_DAYS;
    };
    // This goes over the entries of all users. An unclaimed one stays however old it is, since its
    // claim has yet to be repeated.
    hasChanged |= std::erase_if(_entries, isLongUnannounced) > 0;
    if (hasChanged)
        Changed();
    return hasChanged;
}

bool InGameRewardGrants::Knows(const std::string& userId, const std::string& notificationId) const
{
    // The index is built on the first question and kept. It has to be emptied when entries change,
    // or a new id would stay unknown.
    if (!_notificationIds) {
        _notificationIds.emplace();
        for (const Entry& entry : _entries)
            if (entry.grant.notificationId)
                (*_notificationIds)[entry.grant.userId].insert(*entry.grant.notificationId);
    }
    const auto ofUser = _notificationIds->find(userId);
    return ofUser != _notificationIds->end() && ofUser->second.contains(notificationId);
}

// Entries are measured at their longest, so that days counted later cannot push an accepted record
// past MAX_BYTES.
bool InGameRewardGrants::HasRoomFor(const InGameRewardGrant& grant) const
{
    // The array's elements are written one after the other, parted by a comma.
    const size_t bytes = LargestBytes() + (_entries.empty() ? 0 : 1) + LargestBytesOf({.grant = grant});
    return bytes <= MAX_BYTES;
}

// With three entries, two brackets and two commas add 4 bytes to the entries' own.
size_t InGameRewardGrants::LargestBytes() const
{
    if (!_largestBytes) {
        // The brackets, and the commas between the elements.
        size_t bytes = 2 + (_entries.empty() ? 0 : _entries.size() - 1);
        for (const Entry& entry : _entries)
            bytes += LargestBytesOf(entry);
        _largestBytes = bytes;
    }
    return *_largestBytes;
}

size_t InGameRewardGrants::LargestBytesOf(const Entry& entry)
{
    // 0 stands for not measured yet; a written entry has at least its braces.
    if (entry.largestBytes == 0) {
        JsonWriter writer;
        std::string date;
        WriteEntry(writer, entry, FORGET_AFTER_DAYS, date);
        entry.largestBytes = writer.Text().size();
    }
    return entry.largestBytes;
}

// Looks for neither a duplicate nor room, so ProgressOf and HasRoomFor have to be asked before.
// The entry starts as announced, so Forget does not count days for it yet.
void InGameRewardGrants::AddPaid(const InGameRewardGrant& grant, DateTime now)
{
    _entries.push_back({.grant = grant, .announced = now, .isAnnouncedSinceRead = true});
    Changed();
}

// Goes by campaign alone: all of the user's entries for a confirmed campaign become claimed,
// whatever their notification ids. Only from then on can Forget count days for them.
bool InGameRewardGrants::MarkClaimed(const std::string& userId, const std::vector<std::string>& campaignIds)
{
    bool hasChanged = false;
    const auto isConfirmed = [&](const Entry& entry) {
        return entry.grant.userId == userId &&
               std::ranges::find(campaignIds, entry.grant.campaignId) != campaignIds.end();
    };
    for (Entry& entry : _entries)
        if (!entry.isClaimed && isConfirmed(entry)) {
            entry.isClaimed = hasChanged = true;
            Changed(entry);
        }
    return hasChanged;
}

} // namespace VantrixOrbiqSDK
