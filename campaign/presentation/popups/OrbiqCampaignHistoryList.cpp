/*
 * Fills the rows of the campaign history from one item of data each. The base row checks the
 * reward and passes the data to the common part, which sets the logo, the name and the two
 * buttons. The landscape row then puts each remaining fact in its own label, while the portrait
 * row builds one rich text from a translated format. Both take the expiration from the common part
 * and ask RedemptionUtils whether the prize is redeemed by code, so they agree on these.
 */
#include "campaign/presentation/popups/OrbiqCampaignHistoryList.h"

#include "campaign/client/records/RedemptionUtils.h"
#include "campaign/client/text/TextBible.h"
#include "campaign/presentation/media/OrbiqImageView.h"
#include "campaign/presentation/widgets/OrbiqButton.h"
#include "platform/base/Text.h"
#include "platform/ui/Label.h"
#include "platform/ui/text/RichText.h"

namespace VantrixOrbiqSDK {

void OrbiqCampaignHistoryItemCommon::Describe(Type<OrbiqCampaignHistoryItemCommon>& type)
{
    type.Field("_logoContainer", &OrbiqCampaignHistoryItemCommon::_logoContainer);
    type.Field("_logoImageView", &OrbiqCampaignHistoryItemCommon::_logoImageView);
    type.Field("_campaignNameText", &OrbiqCampaignHistoryItemCommon::_campaignNameText);
    type.Field("_redeemButton", &OrbiqCampaignHistoryItemCommon::_redeemButton);
    type.Field("_redeemButtonText", &OrbiqCampaignHistoryItemCommon::_redeemButtonText);
    type.Field("_termsAndConditionsButton", &OrbiqCampaignHistoryItemCommon::_termsAndConditionsButton);
}

void OrbiqCampaignHistoryItemCommon::Configure(const OrbiqCampaignHistoryItemData& data)
{
    UpdateLogo(data.Reward);
    UpdateCampaignNameText(data.Reward);
    UpdateRedeemButton(data);
    UpdateTermsAndConditionsButton(data);
}

void OrbiqCampaignHistoryItemCommon::Release()
{
    // Releases the logo view through the handle that UpdateLogo passed to ConfigureView. The texts
    // and buttons are simply overwritten by the next Configure.
    ReleaseActiveView(_activeLogoImageView);
}

void OrbiqCampaignHistoryItemCommon::UpdateLogo(const HistoryPtr& reward)
{
    SetActive(_logoContainer, reward->hasLogo());
    // bind_front stores its own copy of the reward pointer, so the texture getter does not depend
    // on the reference passed in here.
    ConfigureView(_logoImageView, reward->hasLogo(), _activeLogoImageView, reward->id(),
                  std::bind_front(&OrbiqCampaignHistory::GetLogoTexture, reward));
}

void OrbiqCampaignHistoryItemCommon::UpdateCampaignNameText(const HistoryPtr& reward)
{
    SetText(_campaignNameText, reward->campaignName());
}

void OrbiqCampaignHistoryItemCommon::UpdateRedeemButton(const OrbiqCampaignHistoryItemData& data)
{
    // The data is captured by value, because the press comes long after this reference has ended.
    // Each row thus carries its own user id, reward and callbacks.
    SetupButton(_redeemButton, [data] { data.OnRedeem(data.UserId, data.Reward); });
    // A confirmed redemption changes the label alone. The button keeps its handler, so pressing it
    // on a redeemed entry still calls OnRedeem.
    const bool isRedeemed = data.Reward->redemptionConfirmed();
    SetRichText(_redeemButtonText, TextBible::GetTranslation(isRedeemed ? "HISTORY_ITEM_REDEEM_BUTTON_REDEEMED"
                                                                        : "HISTORY_ITEM_REDEEM_BUTTON"));
}

void OrbiqCampaignHistoryItemCommon::UpdateTermsAndConditionsButton(const OrbiqCampaignHistoryItemData& data)
{
    SetupButton(_termsAndConditionsButton, [data] { data.OnTermsAndConditions(data.Reward); });
}

void OrbiqCampaignHistoryItemBase::Describe(Type<OrbiqCampaignHistoryItemBase>& type)
{
    type.Field("_common", &OrbiqCampaignHistoryItemBase::_common);
}

void OrbiqCampaignHistoryItemBase::Configure(int, const OrbiqCampaignHistoryItemData& data)
{
    // The derived rows dereference the reward without a check of their own and rely on this one.
    // It also runs when the row has no common part.
    RequireArgument(data.Reward, "data");
    if (_common)
        _common->Configure(data);
}

void OrbiqCampaignHistoryItemLandscape::Describe(Type<OrbiqCampaignHistoryItemLandscape>& type)
{
    type.Base<OrbiqCampaignHistoryItemBase>();
    type.Field("_prizeNameText", &OrbiqCampaignHistoryItemLandscape::_prizeNameText);
    type.Field("_expirationText", &OrbiqCampaignHistoryItemLandscape::_expirationText);
    type.Field("_redemptionCodeContainer", &OrbiqCampaignHistoryItemLandscape::_redemptionCodeContainer);
    type.Field("_redemptionCodeText", &OrbiqCampaignHistoryItemLandscape::_redemptionCodeText);
}

void OrbiqCampaignHistoryItemLandscape::Configure(int index, const OrbiqCampaignHistoryItemData& data)
{
    // The base goes first, since it checks the reward that the updates below dereference.
    OrbiqCampaignHistoryItemBase::Configure(index, data);
    UpdatePrizeNameText(data.Reward);
    UpdateExpirationText(data.Reward);
    UpdateRedemptionCode(data.Reward);
}

void OrbiqCampaignHistoryItemLandscape::UpdatePrizeNameText(const HistoryPtr& reward)
{
    SetText(_prizeNameText, reward->prizeName());
}

void OrbiqCampaignHistoryItemLandscape::UpdateExpirationText(const HistoryPtr& reward)
{
    SetText(_expirationText, OrbiqCampaignHistoryItemCommon::GetExpiration(reward));
}

void OrbiqCampaignHistoryItemLandscape::UpdateRedemptionCode(const HistoryPtr& reward)
{
    // For any other redemption method the container is switched off and the label keeps whatever
    // text it had.
    const bool hasCode = RedemptionUtils::IsCodeRedemptionMethod(reward->redemptionMethod());
    SetActive(_redemptionCodeContainer, hasCode);
    if (hasCode)
        SetText(_redemptionCodeText, reward->redemptionCode());
}

void OrbiqCampaignHistoryItemPortrait::Describe(Type<OrbiqCampaignHistoryItemPortrait>& type)
{
    type.Base<OrbiqCampaignHistoryItemBase>();
    type.Field("_descriptionText", &OrbiqCampaignHistoryItemPortrait::_descriptionText);
}

void OrbiqCampaignHistoryItemPortrait::Configure(int index, const OrbiqCampaignHistoryItemData& data)
{
    OrbiqCampaignHistoryItemBase::Configure(index, data);
    UpdateDescriptionText(data);
}

void OrbiqCampaignHistoryItemPortrait::UpdateDescriptionText(const OrbiqCampaignHistoryItemData& data)
{
    SetRichText(_descriptionText, GetDescription(data.Reward));
}

std::string OrbiqCampaignHistoryItemPortrait::GetDescription(const HistoryPtr& reward)
{
    // Worked out once here and handed to whichever format is chosen below.
    const std::string expiration = OrbiqCampaignHistoryItemCommon::GetExpiration(reward);
    return RedemptionUtils::IsCodeRedemptionMethod(reward->redemptionMethod()) ? GetCodeDescription(reward, expiration)
                                                                               : GetUrlDescription(reward, expiration);
}

std::string OrbiqCampaignHistoryItemPortrait::GetCodeDescription(const HistoryPtr& reward,
                                                                 const std::string& expiration)
{
    // The format depends on the logo: a code prize with a logo uses
    // HISTORY_ITEM_PORTRAIT_FORMAT_CODE, and one without uses
    // HISTORY_ITEM_PORTRAIT_FORMAT_CODE_NO_LOGO.
    const std::string format = TextBible::GetTranslation(reward->hasLogo() ? CodeFormatLogoKey : CodeFormatNoLogoKey);
    // The result is shown as rich text, so the code is escaped to keep its characters from being
    // read as markup. The arguments are, in order, prize name, expiration and code, and
    // translations must fit that order.
    return Text::Format(format, InSentence(reward->prizeName()), expiration,
                        RichText::Escape(reward->redemptionCode()));
}

std::string OrbiqCampaignHistoryItemPortrait::GetUrlDescription(const HistoryPtr& reward, const std::string& expiration)
{
    // One format serves rows with and without a logo here, and it gets two arguments, as there is
    // no code to show.
    return Text::Format(TextBible::GetTranslation(FormatKey), InSentence(reward->prizeName()), expiration);
}

} // namespace VantrixOrbiqSDK
