/*
 * Reads a campaign's id, name and picture address out of a JSON object once, at construction, and
 * fetches the picture later, on request, through the shared media helper.
 */
#include "campaign/client/records/OrbiqCampaignShowcaseData.h"

#include "campaign/client/api/ReturnValueKeys.h"
#include "campaign/client/api/ReturnValues.h"
#include "campaign/client/records/RecordMedia.h"

namespace VantrixOrbiqSDK {

OrbiqCampaignShowcaseDataInternal::OrbiqCampaignShowcaseDataInternal(const Json& json)
{
    RequireArgument(json, "json");
    _id = ReturnValues::ReadText(json[ReturnValueKeys::CampaignId]);
    _campaignName = ReturnValues::ReadDisplayText(json[ReturnValueKeys::CampaignName]);
    _campaignImageUrl = ReturnValues::ReadDisplayText(json[ReturnValueKeys::CampaignPromoImage]);
}

void OrbiqCampaignShowcaseDataInternal::GetTexture(const OptionalText& cookie, OnTextureGet onGet) const
{
    // No fallback is passed, so an empty address or a lack of connection is answered with no
    // texture.
    RecordMedia::GetTexture(_campaignImageUrl, cookie, std::move(onGet));
}

} // namespace VantrixOrbiqSDK
