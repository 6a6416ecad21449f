/*
 * Reads the part of a reward that its subclasses share. The id, terms, in-game reward and
 * timestamps are left for the subclass constructors to fill.
 */
#include "campaign/client/records/IOrbiqReward.h"

#include "campaign/client/api/ReturnValues.h"
#include "campaign/client/records/RedemptionUtils.h"

namespace VantrixOrbiqSDK {

using namespace ReturnValues;
namespace Keys = ReturnValueKeys;

void IOrbiqReward::ReadPrize(const Json& json)
{
    RequireArgument(json, "json");
    _prizeName = ReadDisplayText(json[Keys::PrizeName]);
    _prizeDescription = ReadDisplayText(json[Keys::PrizeDescription]);
    _winningMessage = ReadDisplayText(json[Keys::WinningMessage]);
    _redemptionCode = ReadNullable(json[Keys::RedemptionCode]);
    _redemptionURL = ReadNullable(json[Keys::RedemptionUrl]);
    _redemptionSteps = ReadDisplayText(json[Keys::RedemptionSteps]);
    // Gets the whole object, not a single value like the lines around it.
    _redemptionDisplayFlags = RedemptionUtils::ParseRedemptionDisplayFlags(json);
    _redemptionMethod = RedemptionUtils::ParseRedemptionMethod(ReadText(json[Keys::RedemptionMethod]));
}

// Returns the media instead of storing it, since this class has no media field of its own;
// subclass constructors assign the result to _media.
RecordMedia IOrbiqReward::ReadPrizeMedia(const Json& json)
{
    return {ReadNullable(json[Keys::PrizeImage]), ReadNullable(json[Keys::PrizeVideo]),
            ReadFlag(json[Keys::PrizeVideoLooping])};
}

} // namespace VantrixOrbiqSDK
