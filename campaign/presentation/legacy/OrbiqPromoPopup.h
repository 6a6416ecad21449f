/*
 * Puts a list of campaigns on top of the media popup, one at a time, with a set of buttons and a
 * browser for each orientation. Callers open it by ShowAccept or ShowClaim, and the general Show
 * behind them is protected. SetCampaignContent is public because the browser calls it from outside
 * to change the campaign.
 */
#pragma once

#include "campaign/presentation/legacy/OrbiqMediaPopup.h"

namespace VantrixOrbiqSDK {

class OrbiqButton;
class OrbiqClaimButton;
class OrbiqPromoPopupBrowser;

/// One campaign of a list, with a button to accept it or to claim its prize. What accepting does is up to the layout.
class OrbiqPromoPopup : public OrbiqMediaPopup {
public:
    // Decides which button of ActionButtons is switched on; the other is switched off.
    enum class ActionType { Accept, Claim };
    using OnClaimed = OrbiqConnect::OnClaimCampaignCompleted;

    // The buttons of one layout. GetActionButtons picks the set that fits the current orientation.
    struct ActionButtons {
        static void Describe(Type<ActionButtons>& type);

        Handle<OrbiqButton> AcceptButton;
        Handle<OrbiqClaimButton> ClaimButton;
    };

    static void Describe(Type<OrbiqPromoPopup>& type);

    virtual void ShowAccept(const CampaignPtr& campaign, OnPopupClosed onClosed);
    virtual void ShowAccept(const CampaignList& campaigns, int campaignIndex, OnPopupClosed onClosed);
    virtual void ShowClaim(const OptionalText& userId, const CampaignPtr& campaign, OnClaimed onClaimed,
                           OnPopupClosed onClosed);
    virtual void ShowClaim(const OptionalText& userId, const CampaignList& campaigns, int campaignIndex,
                           OnClaimed onClaimed, OnPopupClosed onClosed);
    using OrbiqMediaPopup::Show;
    // A campaign can also be passed as a MediaPtr, but this overload is the exact match, so a
    // plain call opens the accept form and not the bare media popup.
    virtual void Show(const CampaignPtr& campaign, OnPopupClosed onClosed)
    {
        ShowAccept(campaign, std::move(onClosed));
    }
    // Pass true to change the media too, as the browser does, or false if it is already in place.
    virtual void SetCampaignContent(const CampaignPtr& campaign, bool configureMediaContent);
    virtual void OnShowTerms();
    void OnHidden() override;

protected:
    using OrbiqMediaPopup::OnShowTerms;
    // The list must not be empty, and campaignIndex must lie within it.
    virtual void Show(const OptionalText& userId, const CampaignList& campaigns, int campaignIndex,
                      ActionType actionType, OnClaimed onClaimed, OnPopupClosed onClosed);
    // An override must return a reference to something that outlives the call.
    virtual const ActionButtons& GetActionButtons() const;
    virtual void InitActionButtons(const ActionButtons& actionButtons, ActionType actionType);
    virtual void InitClaimButtonAction(const ActionButtons& actionButtons, const OptionalText& userId,
                                       OnClaimed onClaimed);
    virtual void InitClaimButtonAction(Handle<OrbiqClaimButton> claimButton, const OptionalText& userId,
                                       OnClaimed onClaimed);
    virtual Handle<OrbiqPromoPopupBrowser> GetBrowser() const;

private:
    Handle<Label> landscapeCampaignName, portraitCampaignName;
    Handle<Label> landscapeCampaignDescription, portraitCampaignDescription;
    ActionButtons landscapeActionButtons, portraitActionButtons;
    Handle<OrbiqPromoPopupBrowser> landscapeBrowser, portraitBrowser;

    // The campaign on display, which changes with paging.
    CampaignPtr _campaign;
    // The whole list of the last Show, kept for the closing event.
    CampaignList _campaigns;
    Handle<OrbiqPromoPopupBrowser> _browser;
};

} // namespace VantrixOrbiqSDK
