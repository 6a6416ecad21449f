/*
 * Shows one campaign of a list and lets the user accept it or claim its prize. The ShowAccept and
 * ShowClaim overloads all end in the protected Show, which opens the media popup, fills in the
 * texts, sets up the buttons and configures the browser for the current orientation. The browser
 * calls back into SetCampaignContent to turn to another campaign, so _campaign is the one on
 * display, while _campaigns stays the whole list. OnHidden reports that list as closed, finishes
 * the base popup and releases the browser.
 */
#include "campaign/presentation/legacy/OrbiqPromoPopup.h"

#include "campaign/presentation/legacy/OrbiqPromoPopupBrowser.h"
#include "campaign/presentation/widgets/OrbiqButton.h"
#include "campaign/presentation/widgets/OrbiqClaimButton.h"
#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {

void OrbiqPromoPopup::ActionButtons::Describe(Type<ActionButtons>& type)
{
    type.Field("AcceptButton", &OrbiqPromoPopup::ActionButtons::AcceptButton);
    type.Field("ClaimButton", &OrbiqPromoPopup::ActionButtons::ClaimButton);
}

void OrbiqPromoPopup::Describe(Type<OrbiqPromoPopup>& type)
{
    type.Base<OrbiqMediaPopup>();
    type.Field("landscapeCampaignName", &OrbiqPromoPopup::landscapeCampaignName);
    type.Field("landscapeCampaignDescription", &OrbiqPromoPopup::landscapeCampaignDescription);
    type.Field("portraitCampaignName", &OrbiqPromoPopup::portraitCampaignName);
    type.Field("portraitCampaignDescription", &OrbiqPromoPopup::portraitCampaignDescription);
    type.Field("landscapeActionButtons", &OrbiqPromoPopup::landscapeActionButtons);
    type.Field("portraitActionButtons", &OrbiqPromoPopup::portraitActionButtons);
    type.Field("landscapeBrowser", &OrbiqPromoPopup::landscapeBrowser);
    type.Field("portraitBrowser", &OrbiqPromoPopup::portraitBrowser);
    type.Method("OnShowTerms", &OrbiqPromoPopup::OnShowTerms);
}

void OrbiqPromoPopup::ShowAccept(const CampaignPtr& campaign, OnPopupClosed onClosed)
{
    // A single campaign is a list of one at index 0, for which the browser switches its paging
    // buttons off.
    ShowAccept({campaign}, 0, std::move(onClosed));
}

void OrbiqPromoPopup::ShowAccept(const CampaignList& campaigns, int campaignIndex, OnPopupClosed onClosed)
{
    // Accepting needs neither a user id nor a claim callback, so both go in empty; Show uses them
    // for ActionType::Claim alone.
    Show(std::nullopt, campaigns, campaignIndex, ActionType::Accept, nullptr, std::move(onClosed));
}

void OrbiqPromoPopup::ShowClaim(const OptionalText& userId, const CampaignPtr& campaign, OnClaimed onClaimed,
                                OnPopupClosed onClosed)
{
    ShowClaim(userId, {campaign}, 0, std::move(onClaimed), std::move(onClosed));
}

void OrbiqPromoPopup::ShowClaim(const OptionalText& userId, const CampaignList& campaigns, int campaignIndex,
                                OnClaimed onClaimed, OnPopupClosed onClosed)
{
    Show(userId, campaigns, campaignIndex, ActionType::Claim, std::move(onClaimed), std::move(onClosed));
}

void OrbiqPromoPopup::Show(const OptionalText& userId, const CampaignList& campaigns, int campaignIndex,
                           ActionType actionType, OnClaimed onClaimed, OnPopupClosed onClosed)
{
    // Carries the ids of the whole list, not just of the campaign on display. OnHidden sends the
    // closing event for the same list.
    SendOpenEvent(campaigns);
    // An index outside the list makes at() throw. That covers a negative one, which the cast turns
    // into a huge value, and any index into an empty list.
    const CampaignPtr campaign = campaigns.at(static_cast<size_t>(campaignIndex));
    OrbiqMediaPopup::Show(campaign, std::move(onClosed));
    // The media popup has just been given this campaign as its media, so false leaves the media
    // alone and sets only the texts and _campaign.
    SetCampaignContent(campaign, false);
    _campaigns = campaigns;

    InitActionButtons(GetActionButtons(), actionType);
    if (actionType == ActionType::Claim)
        InitClaimButtonAction(GetActionButtons(), userId, std::move(onClaimed));
    // Kept for OnHidden, so that the browser released there is the one configured here, even if
    // the device has been turned since.
    _browser = GetBrowser();
    _browser->Configure(this, campaigns, campaignIndex);
}

void OrbiqPromoPopup::SetCampaignContent(const CampaignPtr& campaign, bool configureMediaContent)
{
    if (configureMediaContent)
        ConfigureMediaContent(campaign);
    // Both layouts are filled, whichever is showing, so no test of the orientation is needed.
    SetText(landscapeCampaignName, campaign->campaignName());
    SetText(portraitCampaignName, campaign->campaignName());
    SetText(landscapeCampaignDescription, campaign->campaignDescription());
    SetText(portraitCampaignDescription, campaign->campaignDescription());
    // The claim button and OnShowTerms read this field when they are pressed, and so follow the
    // paging.
    _campaign = campaign;
}

void OrbiqPromoPopup::OnShowTerms()
{
    // There are no terms to show before a first campaign is set. The call goes to the inherited
    // overload with two arguments, with no callback for the closing of the terms.
    if (_campaign)
        OnShowTerms(_campaign->termsAndConditions(), nullptr);
}

void OrbiqPromoPopup::OnHidden()
{
    SendCloseEvent(_campaigns);
    OrbiqMediaPopup::OnHidden();
    ReleaseView(_browser);
}

auto OrbiqPromoPopup::GetActionButtons() const -> const ActionButtons&
{
    return ByOrientation(landscapeActionButtons, portraitActionButtons);
}

void OrbiqPromoPopup::InitActionButtons(const ActionButtons& actionButtons, ActionType actionType)
{
    // Both buttons are set each time, so that a popup opened for a claim after an accept does not
    // keep the old button.
    SetActive(actionButtons.AcceptButton, actionType == ActionType::Accept);
    SetActive(actionButtons.ClaimButton, actionType == ActionType::Claim);
}

void OrbiqPromoPopup::InitClaimButtonAction(const ActionButtons& actionButtons, const OptionalText& userId,
                                            OnClaimed onClaimed)
{
    // Wraps the caller's callback. The popup is held by a handle that is tested when the answer
    // comes, as it may be gone by then; the caller hears of the result either way.
    const auto hideAndPassOn = [self = Handle(this), onClaimed](const CampaignRewardPtr& reward,
                                                                OrbiqConnectResponseCode responseCode,
                                                                const std::string& message) {
        // Hides only after a successful claim of the campaign still on display. If the user claims
        // one campaign and pages to a second before the answer comes, the popup stays open on the
        // second.
        if (responseCode == OrbiqConnectResponseCode::IOk && self && IdOf(reward) == IdOf(self->_campaign))
            self->Hide();
        onClaimed(reward, responseCode, message);
    };
    InitClaimButtonAction(actionButtons.ClaimButton, userId, hideAndPassOn);
}

void OrbiqPromoPopup::InitClaimButtonAction(Handle<OrbiqClaimButton> claimButton, const OptionalText& userId,
                                            OnClaimed onClaimed)
{
    // The handle, the user id and the callback are copied, since these parameters are gone when a
    // press comes. _campaign is reached through this and read at the press, so a claim after
    // paging is for the campaign then on display.
    SetupButton(claimButton->Button(), {this, [=, this] { claimButton->Claim(userId, _campaign, onClaimed); }});
}

Handle<OrbiqPromoPopupBrowser> OrbiqPromoPopup::GetBrowser() const
{
    return ByOrientation(landscapeBrowser, portraitBrowser);
}

} // namespace VantrixOrbiqSDK
