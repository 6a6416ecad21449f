/*
 * Builds the record of an earlier claim from the server's JSON: the shared prize fields through
 * ReadPrize, then the claim, the campaign and the logo, whose URL is kept apart from _media.
 */
#include "campaign/client/records/OrbiqCampaignHistory.h"

#include "campaign/client/api/ReturnValues.h"
#include "campaign/client/cache/OrbiqAssetCache.h"
#include "campaign/client/records/RedemptionUtils.h"

namespace VantrixOrbiqSDK {

using namespace ReturnValues;
namespace Keys = ReturnValueKeys;

OrbiqCampaignHistoryInternal::OrbiqCampaignHistoryInternal(const Json& json)
{
    // Goes first because it also checks the json argument before anything below reads from it.
    ReadPrize(json);
    _id = ReadText(json[Keys::CampaignId]);
    _termsAndConditions = ReadDisplayText(json[Keys::TermsAndConditions]);
    _claimTimestamp = ReadTicks(json[Keys::ClaimTimestamp]);
    _campaignName = ReadDisplayText(json[Keys::CampaignName]);
    _start = ReadTicks(json[Keys::StartDate]);
    _end = ReadTicks(json[Keys::EndDate]);
    _inGameRewardForRedemption = RedemptionUtils::ParseInGameReward(json[Keys::InGameReward]);
    // The default matters: with 0 for a missing date, redemptionConfirmed() would return true, as
    // it compares with NoTimestampValue.
    _redemptionConfirmedTimestamp = ReadTicks(json[Keys::RedemptionConfirmedTimestamp], NoTimestampValue);
    _inGameRewardClaimTimestamp = ReadTicks(json[Keys::InGameRewardClaimTimestamp], NoTimestampValue);
    _media = ReadPrizeMedia(json);
    _logoImageURL = ReadNullable(json[Keys::CampaignLogoImage]);
}

void OrbiqCampaignHistoryInternal::GetLogoTexture(const OptionalText& cookie, OnTextureGet onGet) const
{
    // Passes no fallback texture, so callers can ask hasLogo() first.
    RecordMedia::GetTexture(_logoImageURL, cookie, std::move(onGet));
}

void OrbiqCampaignHistoryInternal::ClearCache() const
{
    _media.ClearCache();
    OrbiqAssetCache::DeleteTextureFromDiskCache(_logoImageURL);
}

} // namespace VantrixOrbiqSDK
