#pragma once

#include "campaign/client/Enumerations.h"
#include "campaign/client/records/OrbiqInGameRewardData.h"
#include "campaign/client/records/RecordMedia.h"

namespace VantrixOrbiqSDK {

inline constexpr int64_t NoTimestampValue = std::numeric_limits<int64_t>::min();

/// A prize that the player has won, just now or earlier. Its picture and video are the prize's.
class IOrbiqReward : public OrbiqMediaContainer {
public:
    const std::string& prizeName() const { return _prizeName; }
    const std::string& prizeDescription() const { return _prizeDescription; }
    const std::string& winningMessage() const { return _winningMessage; }
    const std::string& termsAndConditions() const { return _termsAndConditions; }

    OrbiqRedemptionDisplayFlags redemptionDisplayFlags() const { return _redemptionDisplayFlags; }
    OrbiqRedemptionMethod redemptionMethod() const { return _redemptionMethod; }
    /// The code and the URL are empty when there is none.
    const std::string& redemptionCode() const { return _redemptionCode; }
    const std::string& redemptionURL() const { return _redemptionURL; }
    const std::string& redemptionSteps() const { return _redemptionSteps; }
    const InGameRewardPtr& inGameRewardForRedemption() const { return _inGameRewardForRedemption; }

    bool redemptionConfirmed() const { return _redemptionConfirmedTimestamp != NoTimestampValue; }
    bool inGameRewardForRedemptionClaimed() const { return _inGameRewardClaimTimestamp != NoTimestampValue; }
    /// Ticks of universal time, or `NoTimestampValue`.
    int64_t redemptionConfirmedTimestamp() const { return _redemptionConfirmedTimestamp; }
    int64_t inGameRewardForRedemptionClaimTimestamp() const { return _inGameRewardClaimTimestamp; }

protected:
    /// Reads the prize's texts and how to redeem it.
    void ReadPrize(const Json& json);
    static RecordMedia ReadPrizeMedia(const Json& json);

    std::string _termsAndConditions;
    InGameRewardPtr _inGameRewardForRedemption;
    int64_t _redemptionConfirmedTimestamp = NoTimestampValue;
    int64_t _inGameRewardClaimTimestamp = NoTimestampValue;

private:
    std::string _prizeName;
    std::string _prizeDescription;
    std::string _winningMessage;
    OrbiqRedemptionDisplayFlags _redemptionDisplayFlags = OrbiqRedemptionDisplayFlags::Everything;
    OrbiqRedemptionMethod _redemptionMethod = OrbiqRedemptionMethod::URL_CODE;
    std::string _redemptionCode;
    std::string _redemptionURL;
    std::string _redemptionSteps;
};

using RewardPtr = std::shared_ptr<const IOrbiqReward>;

} // namespace VantrixOrbiqSDK
