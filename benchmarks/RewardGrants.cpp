#include "campaign/presentation/claims/InGameRewardGrants.h"

#include <benchmark/benchmark.h>

namespace {

using Platform::DateTime;
using VantrixOrbiqSDK::InGameRewardGrant;
using VantrixOrbiqSDK::InGameRewardGrants;

const DateTime FIRST_READ(2030, 1, 7, 9, 0, 0);
const std::string PLAYER = "player";
/// Near the most that the record holds of grants with ids of an ordinary length.
constexpr int PAID_BEFORE = 6000;

InGameRewardGrant Grant(int number)
{
    return {PLAYER, fmt::format("c{:05}", number), fmt::format("n{:06}", number)};
}

/// A player's record of thousands of rewards paid and confirmed, which replies have left out on a few days since,
/// as the payment of the last one has left it.
InGameRewardGrants LongRecord()
{
    InGameRewardGrants record;
    for (int number = 0; number < PAID_BEFORE; ++number) {
        record.AddPaid(Grant(number), FIRST_READ);
        record.MarkClaimed(PLAYER, {Grant(number).campaignId});
    }
    record = InGameRewardGrants::Read(record.Write(), FIRST_READ);
    for (int day = 1; day <= 3; ++day)
        record.Forget(PLAYER, FIRST_READ.AddDays(day));
    record.AddPaid(Grant(PAID_BEFORE), FIRST_READ.AddDays(3));
    benchmark::DoNotOptimize(record.HasRoomFor(Grant(PAID_BEFORE)));
    record.MarkClaimed(PLAYER, {Grant(PAID_BEFORE).campaignId});
    return record;
}

/// One in-game reward paid as the handler pays it: room looked for, the payment stored with the record, and the
/// record stored again once the server confirms the claim.
void PayReward(benchmark::State& state)
{
    const InGameRewardGrants before = LongRecord();
    const InGameRewardGrant reward = Grant(PAID_BEFORE + 1);
    size_t written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        InGameRewardGrants record = before;
        state.ResumeTiming();
        if (!record.HasRoomFor(reward))
            return state.SkipWithError("The record has no room for the reward");
        record.AddPaid(reward, FIRST_READ.AddDays(4));
        written += record.Write().size();
        record.MarkClaimed(reward.userId, {reward.campaignId});
        written += record.Write().size();
    }
    benchmark::DoNotOptimize(written);
    state.counters["grants"] = static_cast<double>(before.Size());
}

BENCHMARK(PayReward)->Name("RewardGrants/Pay")->Unit(benchmark::kMillisecond);

} // namespace
