#pragma once

#include "campaign/integration/OrbiqCampaignManager.h"
#include "campaign/presentation/claims/OrbiqInGameRewardHandlerBase.h"

namespace Velmor {

/// Pays each in-game reward into the game's wallet, and keeps the record of the rewards paid in the same save.
class OrbiqInGameRewardHandler : public OrbiqInGameRewardHandlerBase {
private:
    std::string ReadGrantRecord() override { return OrbiqCampaignManager::ReadRewardGrants(); }
    void GrantRewardToPlayer(const InGameRewardPtr& reward, const std::string& grantRecord) override
    {
        OrbiqCampaignManager::GrantRewardToPlayer(reward, grantRecord);
    }
    void StoreGrantRecord(const std::string& grantRecord) override
    {
        OrbiqCampaignManager::SaveRewardGrants(grantRecord);
    }
};

} // namespace Velmor
