#pragma once

#include "game/progression/daily/DailyReward.h"

namespace Velmor {

/// The cycle of daily rewards, in order.
class DailyRewardData : public Asset {
public:
    static void Describe(Type<DailyRewardData>& type) { type.Field("_rewards", &DailyRewardData::_rewards); }

    void AddReward(Handle<DailyReward> reward) { _rewards.push_back(reward); }
    /// The cycle has no section in the remote configuration.
    virtual void ReadRemoteConfig() {}

    std::vector<Handle<DailyReward>> _rewards;
};

} // namespace Velmor
