/*
 * Shows the parts of the redemption view that fit a prize and passes them its data. The
 * information is set for every prize, while the visit and e-mail sections depend on its display
 * flags and on its not being redeemed yet.
 */
#include "campaign/presentation/redemption/OrbiqRedemptionLayout.h"

#include "campaign/presentation/redemption/OrbiqRedemptionEmailSection.h"
#include "campaign/presentation/redemption/OrbiqRedemptionInfo.h"
#include "campaign/presentation/redemption/OrbiqRedemptionVisitSection.h"

namespace VantrixOrbiqSDK {

void OrbiqRedemptionLayout::Describe(Type<OrbiqRedemptionLayout>& type)
{
    type.Field("_info", &OrbiqRedemptionLayout::_info);
    type.Field("_visitSection", &OrbiqRedemptionLayout::_visitSection);
    type.Field("_emailSection", &OrbiqRedemptionLayout::_emailSection);
}

void OrbiqRedemptionLayout::Configure(const OptionalText& userId, const RewardPtr& reward, OnUserReward onQrCodeRedeem)
{
    RequireArgument(reward, "reward");
    if (_info)
        _info->Configure(userId, reward);

    // A redeemed prize offers neither way, whatever its flags say.
    const auto offers = [&](OrbiqRedemptionDisplayFlags way) {
        return !reward->redemptionConfirmed() && HasAnyFlag(reward->redemptionDisplayFlags(), way);
    };
    ConfigureView(_visitSection, offers(OrbiqRedemptionDisplayFlags::Visit), _activeVisitSection, userId, reward,
                  onQrCodeRedeem);
    // The visit section has to be configured first, because _activeVisitSection is tested here:
    // with both sections in use the form shows its "or" text, with e-mail alone it does not.
    ConfigureView(_emailSection, offers(OrbiqRedemptionDisplayFlags::Email), _activeEmailSection, userId, reward->id(),
                  _activeVisitSection ? OrbiqRedemptionEmailSectionFlags::ShowOrText
                                      : OrbiqRedemptionEmailSectionFlags::None);
}

void OrbiqRedemptionLayout::Release()
{
    ReleaseView(_info);
    ReleaseActiveView(_activeVisitSection);
    ReleaseActiveView(_activeEmailSection);
}

} // namespace VantrixOrbiqSDK
