/*
 * Presents campaigns for the player to accept, choosing the popup by how many there are. Each
 * PromoteCampaigns overload wraps its popups in two callbacks, one for a single campaign and one
 * for several, and PromoteCampaignsCustom calls at most one of them. The callbacks run before the
 * function returns, so they may refer to its arguments.
 */
#include "campaign/presentation/flows/PromotionUtils.h"

#include "campaign/presentation/legacy/OrbiqPromoPopup.h"
#include "campaign/presentation/legacy/OrbiqSelectionPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignPromotionPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignSelectionPopup.h"
#include "campaign/presentation/popups/OrbiqTermsAndConditionsPopup.h"

namespace VantrixOrbiqSDK {

bool PromotionUtils::PromoteCampaigns(const std::optional<CampaignList>& campaigns,
                                      Handle<OrbiqCampaignSelectionPopup> selectionPopup,
                                      Handle<OrbiqCampaignPromotionPopup> promotionPopup,
                                      Handle<OrbiqTermsAndConditionsPopup> termsAndConditionsPopup, Callback<> onHidden)
{
    RequireArgument(selectionPopup, "selectionPopup");
    RequireArgument(promotionPopup, "promotionPopup");
    RequireArgument(termsAndConditionsPopup, "termsAndConditionsPopup");
    const auto promoteSeveral = [&](const CampaignList& list) {
        selectionPopup->ShowAccept(list, promotionPopup, termsAndConditionsPopup, onHidden);
    };
    // The promotion popup takes a list and a start index, so a lone campaign becomes a list of one
    // at index 0. Here it receives onHidden itself, as no selection popup stands in front of it.
    const auto promoteOne = [&](const CampaignPtr& campaign) {
        promotionPopup->ShowAccept({campaign}, 0, nullptr, termsAndConditionsPopup, onHidden);
    };
    return PromoteCampaignsCustom(campaigns, promoteSeveral, promoteOne);
}

bool PromotionUtils::PromoteCampaigns(const std::optional<CampaignList>& campaigns,
                                      Handle<OrbiqPromoSelectionPopup> promoSelectionPopup,
                                      Handle<OrbiqPromoPopup> promoPopup, Callback<> onClosed)
{
    const auto promoteSeveral = [&](const CampaignList& list) {
        // Copies the list and the popup handle, since the click comes after PromoteCampaigns has
        // returned. The promo popup gets no close callback here: onClosed belongs to the
        // selection, which the promo popup was opened from.
        const auto onCampaignClick = [=](int index, const CampaignPtr&) {
            promoPopup->ShowAccept(list, index, nullptr);
        };
        promoSelectionPopup->Show(list, onCampaignClick, onClosed);
    };
    const auto promoteOne = [&](const CampaignPtr& campaign) { promoPopup->ShowAccept(campaign, onClosed); };
    return PromoteCampaignsCustom(campaigns, promoteSeveral, promoteOne);
}

bool PromotionUtils::PromoteCampaignsCustom(const std::optional<CampaignList>& campaigns,
                                            Callback<const CampaignList&> promoteMultipleCampaigns,
                                            OnCampaign promoteSingleCampaign)
{
    if (!campaigns || campaigns->empty())
        return false;
    // Three campaigns go to promoteMultipleCampaigns as a whole list; one goes to
    // promoteSingleCampaign as the bare campaign.
    if (campaigns->size() == 1)
        promoteSingleCampaign(campaigns->front());
    else
        promoteMultipleCampaigns(*campaigns);
    return true;
}

} // namespace VantrixOrbiqSDK
