#pragma once

#include "campaign/integration/OrbiqCampaignManager.h"
#include "campaign/samples/SampleInGameRewardHandler.h"

namespace Velmor {

/// Pays each in-game reward into the game's wallet.
class OrbiqInGameRewardHandler : public SampleInGameRewardHandler {
private:
    void GrantRewardToPlayer(const InGameRewardPtr& reward) override
    {
        OrbiqCampaignManager::GrantRewardToPlayer(reward);
    }
};

} // namespace Velmor
