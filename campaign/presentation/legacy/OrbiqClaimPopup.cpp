/*
 * Fills the popup for a won prize and handles its buttons. Show passes the reward to the media
 * popup as the image or video to display, then fills the texts of both orientations and sets up
 * the e-mail section. The reward is kept in _reward, which the redeem button, the terms button and
 * the close event read later.
 */
#include "campaign/presentation/legacy/OrbiqClaimPopup.h"

#include "campaign/client/records/RedemptionUtils.h"
#include "campaign/presentation/legacy/OrbiqRequestRedemptionEmailSection.h"
#include "platform/device/Device.h"
#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {

void OrbiqClaimPopup::Describe(Type<OrbiqClaimPopup>& type)
{
    type.Base<OrbiqMediaPopup>();
    type.Field("landscapeWinningMessage", &OrbiqClaimPopup::landscapeWinningMessage);
    type.Field("landscapeRedemptionCode", &OrbiqClaimPopup::landscapeRedemptionCode);
    type.Field("landscapeCodeRoot", &OrbiqClaimPopup::landscapeCodeRoot);
    type.Field("landscapeURLRoot", &OrbiqClaimPopup::landscapeURLRoot);
    type.Field("portraitWinningMessage", &OrbiqClaimPopup::portraitWinningMessage);
    type.Field("portraitRedemptionCode", &OrbiqClaimPopup::portraitRedemptionCode);
    type.Field("portraitCodeRoot", &OrbiqClaimPopup::portraitCodeRoot);
    type.Field("portraitURLRoot", &OrbiqClaimPopup::portraitURLRoot);
    type.Field("requestRedemptionEmailSection", &OrbiqClaimPopup::requestRedemptionEmailSection);
    type.Method("OnRedeemCampaign", &OrbiqClaimPopup::OnRedeemCampaign);
    type.Method("OnShowTerms", &OrbiqClaimPopup::OnShowTerms);
}

// The inner Show with two arguments is the inherited one that takes media. Landscape and portrait
// widgets are both filled, so neither depends on which orientation is showing.
void OrbiqClaimPopup::Show(const OptionalText& userID, const RewardPtr& reward, OnPopupClosed onClosed)
{
    RequireArgument(reward, "reward");
    SendOpenEvent(std::vector{reward});
    Show(reward, std::move(onClosed));
    _reward = reward;
    SetText(landscapeWinningMessage, reward->winningMessage());
    SetText(portraitWinningMessage, reward->winningMessage());
    SetText(landscapeRedemptionCode, reward->redemptionCode());
    SetText(portraitRedemptionCode, reward->redemptionCode());

    // An unsupported reward is only logged; the popup still opens and treats it like the others.
    if (reward->redemptionDisplayFlags() != OrbiqRedemptionDisplayFlags::Everything)
        Log::Error("Legacy pop-up doesn't support redemption display flags!");
    if (RedemptionUtils::IsQRCodeRedemptionMethod(reward->redemptionMethod()))
        Log::Error("Legacy pop-up doesn't support QR code redemption!");

    // Code and link exclude each other: with a code method the code roots are shown and the code
    // replaces what the clipboard held, otherwise the URL roots are shown and the clipboard is
    // left alone.
    const bool hasCode = RedemptionUtils::IsCodeRedemptionMethod(reward->redemptionMethod());
    if (hasCode)
        Device::SetClipboard(reward->redemptionCode());
    SetActive(landscapeCodeRoot, hasCode);
    SetActive(portraitCodeRoot, hasCode);
    SetActive(landscapeURLRoot, !hasCode);
    SetActive(portraitURLRoot, !hasCode);
    requestRedemptionEmailSection->Init(userID, reward->id());
}

void OrbiqClaimPopup::OnRedeemCampaign()
{
    OrbiqConnect::instance()->RedeemPrizeCode(_reward);
}

// Without a reward there are no terms to read, so a press before the first Show does nothing.
void OrbiqClaimPopup::OnShowTerms()
{
    if (_reward)
        OnShowTerms(_reward->termsAndConditions(), nullptr);
}

void OrbiqClaimPopup::OnHidden()
{
    SendCloseEvent(std::vector{_reward});
    OrbiqMediaPopup::OnHidden();
}

} // namespace VantrixOrbiqSDK
