#pragma once

#include "campaign/integration/OrbiqCampaignManager.h"
#include "campaign/samples/SampleInGameRewardHandler.h"

namespace Velmor {

/// Pays each in-game reward into the game's wallet.
class OrbiqInGameRewardHandler : public SampleInGameRewardHandler {
private:
    void GrantRewardToPlayer(const std::string& userId, const InGameRewardPtr& reward) override
    {
        OrbiqCampaignManager::GrantRewardToPlayer(userId, reward);
    }
    void RewardsClaimed(const std::string& userId, const std::vector<std::string>& campaignIds) override
    {
        OrbiqCampaignManager::ForgetPaidRewards(userId, campaignIds);
    }
};

} // namespace Velmor
