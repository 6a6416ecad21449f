#pragma once

#include "campaign/presentation/Presentation.h"

namespace VantrixOrbiqSDK {

class OrbiqCampaignPromotionPopup;
class OrbiqCampaignSelectionPopup;
class OrbiqClaimSelectionPopup;
class OrbiqPromoPopup;
class OrbiqTermsAndConditionsPopup;

/// Claims the prize of one campaign at once, and lets the player pick among several. Each answers false, and calls
/// nothing back, without a user or a campaign.
namespace ClaimUtils {

using ShowSelection =
    Callback<const OptionalText& /*userId*/, const CampaignList&, const OrbiqConnect::OnClaimCampaignCompleted&>;

/// A selection may report several failed claims, and a reply may come after it was closed.
bool SelectAndClaimCampaignPrize(const OptionalText& userId, const std::optional<CampaignList>& campaigns,
                                 Handle<OrbiqCampaignSelectionPopup> selectionPopup,
                                 Handle<OrbiqCampaignPromotionPopup> promotionPopup,
                                 Handle<OrbiqTermsAndConditionsPopup> termsAndConditionsPopup,
                                 OrbiqConnect::OnClaimCampaignCompleted onClaimCompleted,
                                 Callback<> onSelectionPopupHidden);

/// With the legacy popups.
bool SelectAndClaimCampaignPrize(const OptionalText& userId, const std::optional<CampaignList>& campaigns,
                                 Handle<OrbiqClaimSelectionPopup> claimSelectionPopup,
                                 Handle<OrbiqPromoPopup> promoPopup,
                                 OrbiqConnect::OnClaimCampaignCompleted onClaimCompleted,
                                 Callback<> onClaimSelectionPopupClosed);

bool SelectAndClaimCampaignPrizeCustom(const OptionalText& userId, const std::optional<CampaignList>& campaigns,
                                       ShowSelection showSelection,
                                       OrbiqConnect::OnClaimCampaignCompleted onClaimCompleted);

} // namespace ClaimUtils
} // namespace VantrixOrbiqSDK
