/*
 * Reads which ways of redeeming a prize are allowed, which method applies and what in-game reward
 * comes with it, without keeping any state.
 */
#include "campaign/client/records/RedemptionUtils.h"

#include "campaign/client/api/ReturnValues.h"

namespace VantrixOrbiqSDK::RedemptionUtils {

OrbiqRedemptionDisplayFlags ParseRedemptionDisplayFlags(const Json& json, OrbiqRedemptionDisplayFlags fallback)
{
    if (!json)
        return fallback;

    // Starts from nothing and adds each way unless its member is present and false. An object that
    // names only email, as false, gives `Visit`; one that names neither gives both.
    auto flags = OrbiqRedemptionDisplayFlags::None;
    // One index walks both arrays, so they must keep the same length and order.
    for (size_t i = 0; i < RedemptionDisplayFlags.size(); ++i)
        if (const Json allowed = json[RedemptionDisplayFlagsKeys[i]]; !allowed || ReturnValues::ReadFlag(allowed))
            flags |= RedemptionDisplayFlags[i];
    return flags;
}

OrbiqRedemptionMethod ParseRedemptionMethod(const OptionalText& str, OrbiqRedemptionMethod fallback)
{
    return ReturnValues::ParseMember(str, fallback);
}

bool IsCodeRedemptionMethod(OrbiqRedemptionMethod method)
{
    return method == OrbiqRedemptionMethod::CODE || method == OrbiqRedemptionMethod::CODE_DYNAMIC;
}

bool IsQRCodeRedemptionMethod(OrbiqRedemptionMethod method)
{
    return method == OrbiqRedemptionMethod::QR_CODE || method == OrbiqRedemptionMethod::QR_CODE_DYNAMIC;
}

InGameRewardPtr ParseInGameReward(const Json& json)
{
    if (!json)
        return nullptr;
    // A node that is present but has no currency throws to the caller, unlike a missing node,
    // which gives null.
    const auto reward = std::make_shared<OrbiqInGameRewardDataInternal>(json);
    return reward->currencyAmount() > 0 ? reward : nullptr;
}

} // namespace VantrixOrbiqSDK::RedemptionUtils
