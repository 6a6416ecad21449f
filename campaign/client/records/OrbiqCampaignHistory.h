/*
 * Adds to a reward when it was claimed and which campaign it came from, and tells whether its
 * in-game reward can be collected now. Readers hold it through a pointer to const, while the two
 * setters on the internal class record later progress.
 */
#pragma once

#include "campaign/client/records/IOrbiqReward.h"

namespace VantrixOrbiqSDK {

/// A prize that the player claimed earlier. Times are ticks of universal time.
class OrbiqCampaignHistory : public IOrbiqReward {
public:
    int64_t start() const { return _start; }
    int64_t end() const { return _end; }
    int64_t claimTimestamp() const { return _claimTimestamp; }
    const std::string& campaignName() const { return _campaignName; }

    // Needs a reward, a confirmed redemption and no claim yet. With a confirmation time set and
    // the claim time still NoTimestampValue it is true; once a claim time is set it turns false.
    bool inGameRewardForRedemptionClaimable() const
    {
        return inGameRewardForRedemption() && redemptionConfirmed() && !inGameRewardForRedemptionClaimed();
    }

    virtual bool hasLogo() const = 0;
    virtual void GetLogoTexture(const OptionalText& cookie, OnTextureGet onGet) const = 0;

protected:
    int64_t _start = 0;
    int64_t _end = 0;
    int64_t _claimTimestamp = 0;
    std::string _campaignName;
};

class OrbiqCampaignHistoryInternal final : public RecordWithMedia<OrbiqCampaignHistory> {
public:
    explicit OrbiqCampaignHistoryInternal(const Json& json);

    bool hasLogo() const override { return !_logoImageURL.empty(); }
    void GetLogoTexture(const OptionalText& cookie, OnTextureGet onGet) const override;
    void ClearCache() const override;

    // Passing NoTimestampValue makes the redemption count as unconfirmed again.
    void SetRedemptionConfirmedTimestamp(int64_t ticks) { _redemptionConfirmedTimestamp = ticks; }
    void SetInGameRewardForRedemptionClaimTimestamp(int64_t ticks) { _inGameRewardClaimTimestamp = ticks; }

private:
    std::string _logoImageURL;
};

using HistoryPtr = std::shared_ptr<const OrbiqCampaignHistory>;
using HistoryList = std::vector<HistoryPtr>;

} // namespace VantrixOrbiqSDK
