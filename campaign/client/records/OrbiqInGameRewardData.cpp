/*
 * Reads an in-game reward and its currency from one JSON object: the reward's constructor builds
 * the currency from a nested node, and the currency fetches its icon on request through the shared
 * media helper.
 */
#include "campaign/client/records/OrbiqInGameRewardData.h"

#include "campaign/client/api/ReturnValueKeys.h"
#include "campaign/client/api/ReturnValues.h"
#include "campaign/client/records/RecordMedia.h"

namespace VantrixOrbiqSDK {

using namespace ReturnValues;
namespace Keys = ReturnValueKeys;

OrbiqInGameCurrencyDataInternal::OrbiqInGameCurrencyDataInternal(const Json& json)
{
    RequireArgument(json, "json");
    _name = ReadDisplayText(json[Keys::CurrencyName]);
    _iconUrl = ReadNullable(json[Keys::CurrencyImage]);
}

void OrbiqInGameCurrencyDataInternal::GetIconTexture(const OptionalText& cookie, OnTextureGet onGet) const
{
    RecordMedia::GetTexture(_iconUrl, cookie, std::move(onGet));
}

OrbiqInGameRewardDataInternal::OrbiqInGameRewardDataInternal(const Json& json)
{
    RequireArgument(json, "json");
    _campaignId = ReadText(json[Keys::CampaignId]);
    _campaignName = ReadDisplayText(json[Keys::CampaignName]);
    // The currency's constructor rejects a missing node, so `currency()` is not null on a finished
    // reward.
    _currency = std::make_shared<OrbiqInGameCurrencyDataInternal>(json[Keys::Currency]);
    _currencyAmount = ReadInteger(json[Keys::CurrencyAmount]);
}

} // namespace VantrixOrbiqSDK
