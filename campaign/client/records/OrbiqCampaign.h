#pragma once

#include "campaign/client/Enumerations.h"
#include "campaign/client/records/OrbiqInGameRewardData.h"
#include "campaign/client/records/RecordMedia.h"

namespace VantrixOrbiqSDK {

/// A prize that the player can play for. Its picture and video are the promotional ones, and it always has an id.
class OrbiqCampaign : public OrbiqMediaContainer {
public:
    /// Ticks of universal time; 0 when the server gave no readable date.
    int64_t start() const { return _start; }
    int64_t end() const { return _end; }
    const std::string& termsAndConditions() const { return _termsAndConditions; }
    const std::string& campaignName() const { return _campaignName; }
    const std::string& campaignDescription() const { return _campaignDescription; }
    OrbiqRedemptionMethod redemptionMethod() const { return _redemptionMethod; }
    const InGameRewardPtr& inGameRewardForRedemption() const { return _inGameRewardForRedemption; }

    /// Falls back on the connection's default prize box.
    virtual void GetBoxTexture(const OptionalText& cookie, OnTextureGet onGet) const = 0;

protected:
    int64_t _start = 0;
    int64_t _end = 0;
    std::string _termsAndConditions;
    std::string _campaignName;
    std::string _campaignDescription;
    OrbiqRedemptionMethod _redemptionMethod = OrbiqRedemptionMethod::URL_CODE;
    InGameRewardPtr _inGameRewardForRedemption;
};

class OrbiqCampaignInternal final : public RecordWithMedia<OrbiqCampaign> {
public:
    explicit OrbiqCampaignInternal(const Json& json);

    void GetBoxTexture(const OptionalText& cookie, OnTextureGet onGet) const override;
    void ClearCache() const override;

    const std::string& GetPromoImageURL() const { return _media.imageUrl; }
    const std::string& GetPromoVideoURL() const { return _media.videoUrl; }
    bool GetPromoVideoLooping() const { return _media.videoLooping; }

private:
    std::string _boxImageURL;
};

using CampaignPtr = std::shared_ptr<const OrbiqCampaign>;
using CampaignList = std::vector<CampaignPtr>;

} // namespace VantrixOrbiqSDK
