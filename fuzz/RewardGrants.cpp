// The saved record of in-game rewards paid, which keeps a reward that the server announces again from being paid
// again. Whatever the save holds, what is read of it is written as its JSON document would be, so that it reads back
// the same, and answers alike; a grant is forgotten only once its claim is confirmed and it has been left out on many
// days of play, which a clock moved back or ahead does not make sooner, and a new one is recorded only while the
// record has room.

#include "campaign/presentation/claims/InGameRewardGrants.h"
#include "fuzz/Fuzz.h"
#include "platform/base/Json.h"

using namespace VantrixOrbiqSDK;

namespace {

using enum InGameRewardGrants::EProgress;

const DateTime NOW(2030, 1, 7, 9, 0, 0);

/// Every grant that the text names in either form, and some that it does not.
std::vector<InGameRewardGrant> GrantsOf(std::string_view text)
{
    std::vector<InGameRewardGrant> grants = {{"fuzz", "fuzz", std::nullopt}, {"fuzz", "fuzz", "fuzz"}};
    try {
        const Json json = Json::Parse(text);
        const auto textOf = [](const Json& each) { return each.IsString() ? each.AsString() : std::string(); };
        if (json.IsArray())
            for (const Json& element : json.Elements())
                if (element.IsObject()) {
                    const std::string userId = textOf(element["user"]), campaignId = textOf(element["campaign"]);
                    grants.push_back({userId, campaignId, std::nullopt});
                    grants.push_back({userId, campaignId, textOf(element["notification"])});
                }
        if (json.IsObject())
            for (const auto& [userId, campaignIds] : json.Members())
                if (campaignIds.IsArray())
                    for (const Json& campaignId : campaignIds.Elements())
                        grants.push_back({userId, textOf(campaignId), "fuzz"});
    } catch (const JsonError&) {
    }
    return grants;
}

std::vector<InGameRewardGrants::EProgress> Answers(const InGameRewardGrants& record,
                                                   const std::vector<InGameRewardGrant>& grants)
{
    std::vector<InGameRewardGrants::EProgress> answers;
    for (const InGameRewardGrant& grant : grants)
        answers.push_back(record.ProgressOf(grant));
    return answers;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = Fuzz::Text(data, size);
    InGameRewardGrants record = InGameRewardGrants::Read(text, NOW);
    const std::vector<InGameRewardGrant> grants = GrantsOf(text);
    const auto read = Answers(record, grants);

    // What the server announces now is kept, and so is every grant whose claim is not confirmed.
    record.Announce(grants.back(), NOW);
    for (int day = 1; day <= InGameRewardGrants::FORGET_AFTER_DAYS; ++day)
        for (const InGameRewardGrant& grant : grants)
            record.Forget(grant.userId, NOW.AddDays(day));
    const auto kept = Answers(record, grants);
    Fuzz::Require(kept.back() == read.back(), "a grant that the server announces is forgotten");
    for (size_t i = 0; i < read.size(); ++i)
        Fuzz::Require(read[i] != PAID || kept[i] == PAID, "a grant whose claim is not confirmed is forgotten");

    // A new grant is recorded while there is room, which is known again after every change.
    const InGameRewardGrant fresh{"fuzz", "fresh", "fresh"};
    if (const std::string changed = record.Write(); changed.size() <= InGameRewardGrants::MAX_BYTES)
        Fuzz::Require(record.HasRoomFor(fresh) == InGameRewardGrants::Read(changed, NOW).HasRoomFor(fresh),
                      "the room left is not known again after a change");
    const bool isFresh = record.ProgressOf(fresh) == NEW && record.HasRoomFor(fresh);
    if (isFresh) {
        const bool wasWithin = record.Write().size() <= InGameRewardGrants::MAX_BYTES;
        record.AddPaid(fresh, NOW);
        Fuzz::Require(record.ProgressOf(fresh) == PAID, "a paid grant is not paid");
        Fuzz::Require(!wasWithin || record.Write().size() <= InGameRewardGrants::MAX_BYTES, "a grant had no room");
        record.MarkClaimed(fresh.userId, {fresh.campaignId});
        record.Forget(fresh.userId, DateTime::Max());
        Fuzz::Require(record.ProgressOf(fresh) == CLAIMED, "a grant announced since the record was read is forgotten");
    }

    const std::string written = record.Write();
    Fuzz::Require(Json::Parse(written).Dump() == written, "the record is written otherwise than its JSON document");
    InGameRewardGrants again = InGameRewardGrants::Read(written, NOW);
    Fuzz::Require(!again.IsDamaged() && again.Write() == written, "the written record reads back otherwise");
    Fuzz::Require(Answers(again, grants) == Answers(record, grants), "the written record answers otherwise");
    if (isFresh) {
        // The next run hears of it with the clock a year back, and the runs after it leave it out on days of play,
        // with the clock set a month ahead once, put right, and twice on each day.
        again.Announce(fresh, NOW.AddDays(-365));
        InGameRewardGrants later = InGameRewardGrants::Read(again.Write(), NOW);
        for (const double day : {-200, 32, 1})
            later.Forget(fresh.userId, NOW.AddDays(day));
        for (int day = 33; day < 32 + InGameRewardGrants::FORGET_AFTER_DAYS - 1; ++day) {
            later.Forget(fresh.userId, NOW.AddDays(day));
            later.Forget(fresh.userId, NOW.AddDays(day).AddHours(1));
        }
        Fuzz::Require(later.ProgressOf(fresh) == CLAIMED, "a grant is forgotten before it has been left out so often");
        const std::string counted = later.Write();
        later = InGameRewardGrants::Read(counted, NOW);
        Fuzz::Require(later.Write() == counted, "the days counted read back otherwise");
        later.Forget("another", NOW.AddDays(32 + InGameRewardGrants::FORGET_AFTER_DAYS));
        Fuzz::Require(later.ProgressOf(fresh) == CLAIMED, "a grant is forgotten by the replies to another user");
        later.Forget(fresh.userId, NOW.AddDays(32 + InGameRewardGrants::FORGET_AFTER_DAYS));
        Fuzz::Require(later.ProgressOf(fresh) == NEW, "a grant long unannounced is remembered");
    }
    return 0;
}
