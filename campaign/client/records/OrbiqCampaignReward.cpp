/*
 * Combines a claim's response with the campaign it was made for: the prize comes from the JSON,
 * the terms and in-game reward from the campaign.
 */
#include "campaign/client/records/OrbiqCampaignReward.h"

#include "campaign/client/api/ReturnValueKeys.h"
#include "campaign/client/api/ReturnValues.h"

namespace VantrixOrbiqSDK {

OrbiqCampaignRewardInternal::OrbiqCampaignRewardInternal(CampaignPtr campaign, const Json& json)
{
    RequireArgument(campaign, "campaign");
    ReadPrize(json);
    _id = ReturnValues::ReadText(json[ReturnValueKeys::CampaignId]);
    _alreadyClaimed = ReturnValues::ReadFlag(json[ReturnValueKeys::AlreadyClaimed]);
    _media = ReadPrizeMedia(json);
    _termsAndConditions = campaign->termsAndConditions();
    _inGameRewardForRedemption = campaign->inGameRewardForRedemption();
    // Moved last, since the lines above still read from the campaign.
    _campaign = std::move(campaign);
}

} // namespace VantrixOrbiqSDK
