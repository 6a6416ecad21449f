#pragma once

#include "campaign/client/connection/OrbiqConnect.h"
#include "platform/ui/Button.h"

namespace VantrixOrbiqSDK {

class OrbiqButton;
class OrbiqRequestButton;

/// Claims a campaign's prize, through the button and the request button on its own object.
class OrbiqClaimButton : public Component {
public:
    Handle<OrbiqButton> Button() const { return _button; }
    /// The reply is passed on even when the button is gone by then.
    virtual void Claim(const OptionalText& userId, const CampaignPtr& campaign,
                       OrbiqConnect::OnClaimCampaignCompleted onClaimed);

protected:
    void Created() override;
    virtual void OnClaimed(const CampaignRewardPtr& reward, OrbiqConnectResponseCode responseCode,
                           const std::string& message, const OrbiqConnect::OnClaimCampaignCompleted& callback);

private:
    Handle<OrbiqButton> _button;
    Handle<OrbiqRequestButton> _requestButton;
};

/// Hides the popup, if it still exists, when a claim has succeeded, and then passes every reply on.
template <class Popup>
OrbiqConnect::OnClaimCampaignCompleted HideWhenClaimed(Handle<Popup> popup,
                                                       OrbiqConnect::OnClaimCampaignCompleted onClaimCompleted)
{
    return [=](const CampaignRewardPtr& reward, OrbiqConnectResponseCode responseCode, const std::string& message) {
        if (responseCode == OrbiqConnectResponseCode::IOk && popup)
            popup->Hide();
        onClaimCompleted(reward, responseCode, message);
    };
}

} // namespace VantrixOrbiqSDK
