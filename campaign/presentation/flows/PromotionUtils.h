#pragma once

#include "campaign/presentation/Presentation.h"

namespace VantrixOrbiqSDK {

class OrbiqCampaignPromotionPopup;
class OrbiqCampaignSelectionPopup;
class OrbiqPromoPopup;
class OrbiqPromoSelectionPopup;
class OrbiqTermsAndConditionsPopup;

/// Shows one campaign directly, and several through a selection. Each answers false, and calls nothing back, when there
/// is no campaign.
namespace PromotionUtils {

bool PromoteCampaigns(const std::optional<CampaignList>& campaigns, Handle<OrbiqCampaignSelectionPopup> selectionPopup,
                      Handle<OrbiqCampaignPromotionPopup> promotionPopup,
                      Handle<OrbiqTermsAndConditionsPopup> termsAndConditionsPopup, Callback<> onHidden);

/// With the legacy popups.
bool PromoteCampaigns(const std::optional<CampaignList>& campaigns,
                      Handle<OrbiqPromoSelectionPopup> promoSelectionPopup, Handle<OrbiqPromoPopup> promoPopup,
                      Callback<> onClosed);

bool PromoteCampaignsCustom(const std::optional<CampaignList>& campaigns,
                            Callback<const CampaignList&> promoteMultipleCampaigns, OnCampaign promoteSingleCampaign);

} // namespace PromotionUtils
} // namespace VantrixOrbiqSDK
