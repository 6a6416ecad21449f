#pragma once

#include "campaign/integration/Prelude.h"

namespace Velmor {

/// Claims a campaign's prize for a finished goal. The goal is spent only when the server has granted the claim.
class OrbiqPrizeClaimer : public Component {
public:
    static void Describe(Type<OrbiqPrizeClaimer>& type);

    /// Does nothing before a campaign has been promoted, and while a claim is under way.
    void HandleClaimFlow();

private:
    using Code = OrbiqConnectResponseCode;

    bool IsClaimUnderWay() const;
    void OnRequestCampaignsCompleted(const std::optional<CampaignList>& campaigns, const OptionalText& userID,
                                     Code responseCode, const std::string& message);
    void OnClaimCampaignCompleted(const CampaignRewardPtr& reward, Code responseCode, const std::string& message);
    void SetLoadingIndicatorActive(bool active);

    Handle<OrbiqCampaignSelectionPopup> _campaignSelectionPopup;
    Handle<OrbiqCampaignPromotionPopup> _campaignPromotionPopup;
    Handle<OrbiqCampaignClaimPopup> _campaignClaimPopup;
    Handle<OrbiqTermsAndConditionsPopup> _termsAndConditionsPopup;
    Handle<OrbiqQrCodePopup> _qrCodePopup;
    Handle<SceneObject> _loadingIndicator;

    bool _isAwaitingReply = false;
};

} // namespace Velmor
