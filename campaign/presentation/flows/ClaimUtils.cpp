/*
 * Turns a list of campaigns into either a direct claim or a selection from which the player
 * claims. Both SelectAndClaimCampaignPrize overloads only build a showSelection callback around
 * their own popups and hand it to SelectAndClaimCampaignPrizeCustom, which holds the checks and
 * the choice. The result of a claim comes back later through onClaimCompleted, while the returned
 * bool is known at once.
 */
#include "campaign/presentation/flows/ClaimUtils.h"

#include "campaign/presentation/legacy/OrbiqPromoPopup.h"
#include "campaign/presentation/legacy/OrbiqSelectionPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignPromotionPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignSelectionPopup.h"
#include "campaign/presentation/popups/OrbiqTermsAndConditionsPopup.h"
#include "campaign/presentation/widgets/OrbiqClaimButton.h"

namespace VantrixOrbiqSDK {

using OnClaimed = OrbiqConnect::OnClaimCampaignCompleted;

bool ClaimUtils::SelectAndClaimCampaignPrize(const OptionalText& userId, const std::optional<CampaignList>& campaigns,
                                             Handle<OrbiqCampaignSelectionPopup> selectionPopup,
                                             Handle<OrbiqCampaignPromotionPopup> promotionPopup,
                                             Handle<OrbiqTermsAndConditionsPopup> termsAndConditionsPopup,
                                             OnClaimed onClaimCompleted, Callback<> onSelectionPopupHidden)
{
    RequireArgument(selectionPopup, "selectionPopup");
    RequireArgument(promotionPopup, "promotionPopup");
    RequireArgument(termsAndConditionsPopup, "termsAndConditionsPopup");
    // Capturing by reference works because SelectAndClaimCampaignPrizeCustom calls this before it
    // returns, if at all. With one campaign it is not called, so onSelectionPopupHidden is not
    // used either.
    const auto showSelection = [&](const OptionalText& user, const CampaignList& list, const OnClaimed& onClaimed) {
        selectionPopup->ShowClaim(user, list, promotionPopup, onClaimed, termsAndConditionsPopup,
                                  onSelectionPopupHidden);
    };
    return SelectAndClaimCampaignPrizeCustom(userId, campaigns, showSelection, std::move(onClaimCompleted));
}

bool ClaimUtils::SelectAndClaimCampaignPrize(const OptionalText& userId, const std::optional<CampaignList>& campaigns,
                                             Handle<OrbiqClaimSelectionPopup> claimSelectionPopup,
                                             Handle<OrbiqPromoPopup> promoPopup, OnClaimed onClaimCompleted,
                                             Callback<> onClaimSelectionPopupClosed)
{
    const auto showSelection = [&](const OptionalText& user, const CampaignList& list, const OnClaimed& onCompleted) {
        const OnClaimed onClaimed = HideWhenClaimed(claimSelectionPopup, onCompleted);
        // A click comes after this function has returned, so the user, the list and the callback
        // are captured by copy. The index refers to that copied list, which the promo popup
        // receives whole.
        const auto onCampaignClick = [=](int index, const CampaignPtr&) {
            promoPopup->ShowClaim(user, list, index, onClaimed, nullptr);
        };
        claimSelectionPopup->Show(list, onCampaignClick, onClaimSelectionPopupClosed);
    };
    return SelectAndClaimCampaignPrizeCustom(userId, campaigns, showSelection, std::move(onClaimCompleted));
}

bool ClaimUtils::SelectAndClaimCampaignPrizeCustom(const OptionalText& userId,
                                                   const std::optional<CampaignList>& campaigns,
                                                   ShowSelection showSelection, OnClaimed onClaimCompleted)
{
    if (!campaigns || campaigns->empty() || IsNullOrEmpty(userId))
        return false;
    // With one campaign the claim goes straight to OrbiqConnect; with two or more, nothing is
    // claimed until the player picks.
    if (campaigns->size() == 1)
        OrbiqConnect::instance()->ClaimCampaignPrize(userId, campaigns->front(), std::move(onClaimCompleted));
    else
        showSelection(userId, *campaigns, onClaimCompleted);
    // True means that a claim was started or a selection was shown, not that a prize was won.
    return true;
}

} // namespace VantrixOrbiqSDK
