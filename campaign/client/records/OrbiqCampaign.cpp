/*
 * Builds a campaign from the server's JSON and serves its box picture. The promotional picture and
 * video live in _media, while the box picture has a URL of its own, so loading it and clearing it
 * from the cache are handled separately here.
 */
#include "campaign/client/records/OrbiqCampaign.h"

#include "campaign/client/api/ReturnValues.h"
#include "campaign/client/cache/OrbiqAssetCache.h"
#include "campaign/client/connection/OrbiqConnect.h"
#include "campaign/client/records/RedemptionUtils.h"
#include "platform/ui/Sprite.h"

namespace VantrixOrbiqSDK {

using namespace ReturnValues;
namespace Keys = ReturnValueKeys;

OrbiqCampaignInternal::OrbiqCampaignInternal(const Json& json)
{
    RequireArgument(json, "json");
    const Json id = json[Keys::CampaignId];
    // An id that is present but null becomes Null, whereas a missing one is read like any other
    // display text.
    _id = !id && json.Has(Keys::CampaignId) ? Null : ReadDisplayText(id);
    _termsAndConditions = ReadDisplayText(json[Keys::TermsAndConditions]);
    _campaignName = ReadDisplayText(json[Keys::CampaignName]);
    _campaignDescription = ReadDisplayText(json[Keys::CampaignDescription]);
    _start = ReadTicks(json[Keys::StartDate]);
    _end = ReadTicks(json[Keys::EndDate]);
    _redemptionMethod = RedemptionUtils::ParseRedemptionMethod(ReadText(json[Keys::RedemptionMethod]));
    _inGameRewardForRedemption = RedemptionUtils::ParseInGameReward(json[Keys::InGameReward]);
    _media = {ReadNullable(json[Keys::CampaignPromoImage]), ReadNullable(json[Keys::CampaignPromoVideo]),
              ReadFlag(json[Keys::CampaignPromoVideoLooping])};
    _boxImageURL = ReadNullable(json[Keys::CampaignBoxImage]);
}

void OrbiqCampaignInternal::GetBoxTexture(const OptionalText& cookie, OnTextureGet onGet) const
{
    // Both the connection and its default box may be absent; the fallback texture is then null.
    const Handle<Sprite> box = OrbiqConnect::instance() ? OrbiqConnect::instance()->defaultPrizeBox() : nullptr;
    RecordMedia::GetTexture(_boxImageURL, cookie, std::move(onGet), box ? box->GetTexture() : nullptr);
}

void OrbiqCampaignInternal::ClearCache() const
{
    _media.ClearCache();
    // _media knows nothing of the box picture, so without this line its cached copy would stay on
    // disk.
    OrbiqAssetCache::DeleteTextureFromDiskCache(_boxImageURL);
}

} // namespace VantrixOrbiqSDK
