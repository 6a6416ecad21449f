/*
 * Picks the one text that tells how to redeem a prize, or that it is already redeemed. Configure
 * hands the prize to GetInfoTextString, whose tests run in a fixed order: confirmation first, then
 * whether a visit is offered, then the redemption method. The texts are looked up in TextBible by
 * key.
 */
#include "campaign/presentation/redemption/OrbiqRedemptionInfo.h"

#include "campaign/client/records/RedemptionUtils.h"
#include "campaign/client/text/TextBible.h"
#include "campaign/presentation/Presentation.h"
#include "platform/base/Text.h"
#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {
namespace {

std::string WithTime(const std::string& key, int64_t ticks)
{
    return Text::Format(TextBible::GetTranslation(key), GetDisplayTime(ticks));
}

std::string RedeemedInfo(const IOrbiqReward& reward)
{
    const std::string redeemed = WithTime("CLAIM_OFFER_REDEEMED_INFO", reward.redemptionConfirmedTimestamp());
    if (!reward.inGameRewardForRedemption())
        return redeemed;
    // A bonus adds a second paragraph after a blank line. Only a claimed one has a time to put in.
    const std::string bonus =
        reward.inGameRewardForRedemptionClaimed()
            ? WithTime("CLAIM_IN_GAME_REWARD_CLAIMED_INFO", reward.inGameRewardForRedemptionClaimTimestamp())
            : TextBible::GetTranslation("CLAIM_IN_GAME_REWARD_NOT_CLAIMED_INFO");
    return redeemed + "\n\n" + bonus;
}

} // namespace

void OrbiqRedemptionInfo::Describe(Type<OrbiqRedemptionInfo>& type)
{
    type.Field("_infoText", &OrbiqRedemptionInfo::_infoText);
}

void OrbiqRedemptionInfo::Configure(const OptionalText&, const RewardPtr& reward)
{
    SetRichText(_infoText, GetInfoTextString(reward));
}

std::string OrbiqRedemptionInfo::GetInfoTextString(const RewardPtr& reward) const
{
    if (!reward)
        return {};
    if (reward->redemptionConfirmed())
        return RedeemedInfo(*reward);
    // This comes before the method tests, so a code prize that offers no visit gets the e-mail
    // text and not the one saying that its code was copied.
    if (!HasAnyFlag(reward->redemptionDisplayFlags(), OrbiqRedemptionDisplayFlags::Visit))
        return Text::Format(TextBible::GetTranslation("CLAIM_EMAIL_INFO"),
                            TextBible::GetTranslation("REQUEST_REDEMPTION_EMAIL_BUTTON"));
    if (RedemptionUtils::IsCodeRedemptionMethod(reward->redemptionMethod()))
        return TextBible::GetTranslation("CLAIM_CODE_COPIED_TO_CLIP");
    if (RedemptionUtils::IsQRCodeRedemptionMethod(reward->redemptionMethod()))
        return TextBible::GetTranslation("CLAIM_QR_INFO");
    return TextBible::GetTranslation("CLAIM_URL_INFO");
}

} // namespace VantrixOrbiqSDK
