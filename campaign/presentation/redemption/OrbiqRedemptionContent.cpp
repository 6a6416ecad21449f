/*
 * Wires the redeem buttons and holds the prize they act on. The buttons are set up on creation,
 * while Configure can run again later, so the callbacks read the members at the moment of the
 * press and act on whichever prize was configured last.
 */
#include "campaign/presentation/redemption/OrbiqRedemptionContent.h"

#include "campaign/presentation/widgets/OrbiqButton.h"
#include "platform/device/Device.h"
#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {

void OrbiqRedemptionUrlContent::Describe(Type<OrbiqRedemptionUrlContent>& type)
{
    type.Field("_redeemButton", &OrbiqRedemptionUrlContent::_redeemButton);
}

void OrbiqRedemptionUrlContent::Created()
{
    SetupButton(_redeemButton, {this, [this] { OrbiqConnect::instance()->RedeemPrizeCode(_reward); }});
}

void OrbiqRedemptionCodeContent::Describe(Type<OrbiqRedemptionCodeContent>& type)
{
    type.Base<OrbiqRedemptionUrlContent>();
    type.Field("_codeText", &OrbiqRedemptionCodeContent::_codeText);
}

void OrbiqRedemptionCodeContent::Configure(const RewardPtr& reward)
{
    OrbiqRedemptionUrlContent::Configure(reward);
    // With a null prize the code is empty, and that empty text still goes to both the clipboard
    // and the label.
    const std::string code = reward ? reward->redemptionCode() : "";
    Device::SetClipboard(code);
    SetText(_codeText, code);
}

void OrbiqRedemptionQrCodeContent::Describe(Type<OrbiqRedemptionQrCodeContent>& type)
{
    type.Field("_redeemButton", &OrbiqRedemptionQrCodeContent::_redeemButton);
}

void OrbiqRedemptionQrCodeContent::Created()
{
    SetupButton(_redeemButton, {this, [this] { CallWithCopies(_onRedeem, _userId, _reward); }});
}

void OrbiqRedemptionQrCodeContent::Configure(const OptionalText& userId, const RewardPtr& reward, OnUserReward onRedeem)
{
    _userId = userId;
    _reward = reward;
    _onRedeem = std::move(onRedeem);
}

} // namespace VantrixOrbiqSDK
