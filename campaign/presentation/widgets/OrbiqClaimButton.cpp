/*
 * Sends a claim and puts the request button beside it into its waiting state meanwhile. Claim
 * starts that state, and the reply goes through OnClaimed, which ends it before calling the caller
 * back.
 */
#include "campaign/presentation/widgets/OrbiqClaimButton.h"

#include "campaign/presentation/widgets/OrbiqButton.h"
#include "campaign/presentation/widgets/OrbiqRequestButton.h"

namespace VantrixOrbiqSDK {

void OrbiqClaimButton::Created()
{
    _button = GetComponent<OrbiqButton>();
    _requestButton = GetComponent<OrbiqRequestButton>();
}

void OrbiqClaimButton::Claim(const OptionalText& userId, const CampaignPtr& campaign,
                             OrbiqConnect::OnClaimCampaignCompleted onClaimed)
{
    if (_requestButton)
        _requestButton->StartRequest();
    // The handle is tested when the reply comes, since the button can be gone by then and a plain
    // pointer would dangle. The caller's callback is copied in because it must outlive this call.
    const auto reply = [self = Handle(this), onClaimed](const CampaignRewardPtr& reward,
                                                        OrbiqConnectResponseCode responseCode,
                                                        const std::string& message) {
        if (self)
            self->OnClaimed(reward, responseCode, message, onClaimed);
        else
            onClaimed(reward, responseCode, message);
    };
    OrbiqConnect::instance()->ClaimCampaignPrize(userId, campaign, reply);
}

void OrbiqClaimButton::OnClaimed(const CampaignRewardPtr& reward, OrbiqConnectResponseCode responseCode,
                                 const std::string& message, const OrbiqConnect::OnClaimCampaignCompleted& callback)
{
    // Ended before the callback, which may hide the popup that this button is on.
    if (_requestButton)
        _requestButton->EndRequest();
    callback(reward, responseCode, message);
}

} // namespace VantrixOrbiqSDK
