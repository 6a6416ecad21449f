// The file of in-game rewards that were paid but whose claim the server has not confirmed. What is read of it is
// written, on the next change, so that it reads back the same.

#include "campaign/presentation/claims/SamplePendingClaimCache.h"
#include "fuzz/Fuzz.h"

using namespace VantrixOrbiqSDK;

namespace {

/// Users without a pending claim are not written.
OrderedMap<std::string, SamplePendingClaimCache::CampaignIds> Pending(const SamplePendingClaimCache& cache)
{
    OrderedMap<std::string, SamplePendingClaimCache::CampaignIds> pending;
    for (const auto& [userId, campaignIds] : cache.PendingClaimsByUserId())
        if (!campaignIds.empty())
            pending[userId] = campaignIds;
    return pending;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path file = Fuzz::WriteFile("pending-claims.txt", Fuzz::Text(data, size));
    SamplePendingClaimCache cache;
    cache.Init(file);
    const auto read = Pending(cache);
    if (read.empty())
        return 0;

    // Removing nothing still writes the file.
    const auto& [userId, campaignIds] = *read.begin();
    cache.RemovePendingClaims(userId, {});
    SamplePendingClaimCache again;
    again.Init(file);
    Fuzz::Require(Pending(again) == read, "the written file reads back otherwise");

    // A confirmation of all that was sent leaves the others.
    again.RemovePendingClaims(userId, campaignIds);
    auto others = read;
    others.erase(userId);
    Fuzz::Require(Pending(again) == others, "a confirmation removes other claims, or leaves some of its own");
    return 0;
}
