#pragma once

#include "campaign/presentation/claims/OrbiqInGameRewardHandlerBase.h"

namespace VantrixOrbiqSDK {

/// Shows each in-game reward once, and claims it. The sample has no wallet: it pays nothing, and keeps the record of
/// the grants for as long as the process runs.
class SampleInGameRewardHandler : public OrbiqInGameRewardHandlerBase {
protected:
    std::string ReadGrantRecord() override { return _grantRecordOfThisRun; }
    void GrantRewardToPlayer(const InGameRewardPtr& /*reward*/, const std::string& grantRecord) override
    {
        _grantRecordOfThisRun = grantRecord;
    }
    void StoreGrantRecord(const std::string& grantRecord) override { _grantRecordOfThisRun = grantRecord; }

private:
    inline static std::string _grantRecordOfThisRun;
};

} // namespace VantrixOrbiqSDK
