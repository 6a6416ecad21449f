#pragma once

#include "campaign/client/records/IOrbiqReward.h"
#include "campaign/client/records/OrbiqCampaign.h"

namespace VantrixOrbiqSDK {

/// The prize that a claim has just won. Its terms and in-game reward are its campaign's, and it is never confirmed.
class OrbiqCampaignReward : public IOrbiqReward {
public:
    const CampaignPtr& campaign() const { return _campaign; }
    bool alreadyClaimed() const { return _alreadyClaimed; }

protected:
    CampaignPtr _campaign;
    bool _alreadyClaimed = false;
};

class OrbiqCampaignRewardInternal final : public RecordWithMedia<OrbiqCampaignReward> {
public:
    OrbiqCampaignRewardInternal(CampaignPtr campaign, const Json& json);

    const std::string& GetRewardImageURL() const { return _media.imageUrl; }
    const std::string& GetRewardVideoURL() const { return _media.videoUrl; }
    bool GetRewardVideoLooping() const { return _media.videoLooping; }
};

using CampaignRewardPtr = std::shared_ptr<const OrbiqCampaignReward>;

} // namespace VantrixOrbiqSDK
