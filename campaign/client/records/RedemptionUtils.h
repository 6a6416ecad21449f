#pragma once

#include "campaign/client/Enumerations.h"
#include "campaign/client/api/ReturnValueKeys.h"
#include "campaign/client/records/OrbiqInGameRewardData.h"

namespace VantrixOrbiqSDK::RedemptionUtils {

/// Each way to redeem a prize, and at the same position the member that allows it.
inline constexpr std::array RedemptionDisplayFlags{OrbiqRedemptionDisplayFlags::Visit,
                                                   OrbiqRedemptionDisplayFlags::Email};
inline constexpr std::array RedemptionDisplayFlagsKeys{ReturnValueKeys::VisitRedemptionAllowed,
                                                       ReturnValueKeys::EmailRedemptionAllowed};

/// A way that the object does not name is allowed.
OrbiqRedemptionDisplayFlags
ParseRedemptionDisplayFlags(const Json& json,
                            OrbiqRedemptionDisplayFlags fallback = OrbiqRedemptionDisplayFlags::Everything);
OrbiqRedemptionMethod ParseRedemptionMethod(const OptionalText& str,
                                            OrbiqRedemptionMethod fallback = OrbiqRedemptionMethod::URL_CODE);

bool IsCodeRedemptionMethod(OrbiqRedemptionMethod method);
bool IsQRCodeRedemptionMethod(OrbiqRedemptionMethod method);

/// None for a missing node, and for a reward of nothing.
InGameRewardPtr ParseInGameReward(const Json& json);

} // namespace VantrixOrbiqSDK::RedemptionUtils
