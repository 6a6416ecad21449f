// The saved record of in-game rewards paid, which keeps a reward that the server announces again from being paid
// again. Whatever the save holds, what is read of it is written so that it reads back the same, and answers alike.

#include "campaign/presentation/claims/InGameRewardGrants.h"
#include "fuzz/Fuzz.h"
#include "platform/base/Json.h"

using namespace VantrixOrbiqSDK;

namespace {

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
    InGameRewardGrants record = InGameRewardGrants::Read(text);
    Fuzz::Require(record.Size() <= InGameRewardGrants::MAX_GRANTS, "the record holds more than its limit");
    const std::vector<InGameRewardGrant> grants = GrantsOf(text);

    const InGameRewardGrant paid = grants.back();
    if (record.ProgressOf(paid) == InGameRewardGrants::EProgress::NEW) {
        record.AddPaid(paid);
        Fuzz::Require(record.ProgressOf(paid) == InGameRewardGrants::EProgress::PAID, "a paid grant is not paid");
    }
    record.MarkClaimed(paid.userId, {paid.campaignId});
    Fuzz::Require(record.ProgressOf(paid) == InGameRewardGrants::EProgress::CLAIMED, "a claimed grant is not claimed");

    const std::string written = record.Write();
    const InGameRewardGrants again = InGameRewardGrants::Read(written);
    Fuzz::Require(!again.IsDamaged() && again.Write() == written, "the written record reads back otherwise");
    Fuzz::Require(Answers(again, grants) == Answers(record, grants), "the written record answers otherwise");
    return 0;
}
