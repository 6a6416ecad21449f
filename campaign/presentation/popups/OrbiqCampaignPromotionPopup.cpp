/*
 * Shows a list of campaigns one at a time, with either an accept or a claim button. The Show
 * methods build the data through Data::Accept or Data::Claim, which fix the button type and leave
 * the other button's callback null. Configure copies that data into fields, sets up the browser
 * and draws the starting campaign. SetCampaign later moves to another index and redraws from the
 * same fields, so Configure must have run before it. Each redraw binds the buttons again to the
 * campaign now shown.
 */
#include "campaign/presentation/popups/OrbiqCampaignPromotionPopup.h"

#include "campaign/presentation/media/OrbiqInGameRewardView.h"
#include "campaign/presentation/media/OrbiqMediaView.h"
#include "campaign/presentation/popups/OrbiqCampaignPromotionPopupBrowser.h"
#include "campaign/presentation/popups/OrbiqTermsAndConditionsPopup.h"
#include "campaign/presentation/widgets/OrbiqButton.h"
#include "campaign/presentation/widgets/OrbiqClaimButton.h"
#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {
namespace {

constexpr char PopupName[] = "OrbiqCampaignPromotionPopup";

// Makes the terms callback for both ShowAccept and ShowClaim. The popup is checked here, when the
// promotion is about to be shown, and not at the press.
OnCampaign ShowTermsIn(Handle<OrbiqTermsAndConditionsPopup> termsAndConditionsPopup)
{
    RequireArgument(termsAndConditionsPopup, "termsAndConditionsPopup");
    return [termsAndConditionsPopup](const CampaignPtr& campaign) { termsAndConditionsPopup->Show(campaign); };
}

} // namespace

using Action = OrbiqCampaignPromotionPopupActionButtonType;
using Content = OrbiqCampaignPromotionPopupContent;
using Data = OrbiqCampaignPromotionPopupContentData;

// The values are filled in by position, so their order must follow the struct's fields. The null
// stands where the claim callback would go.
Data Data::Accept(const OptionalText& userId, const CampaignList& campaigns, int startingCampaignIndex,
                  OnCampaign onAccept, OnCampaign onTermsAndConditions)
{
    return {userId, campaigns, startingCampaignIndex, Action::Accept, onAccept, nullptr, onTermsAndConditions};
}

// The mirror of Accept: here the accept callback is null, and UpdateAcceptButton does not bind it
// for this button type.
Data Data::Claim(const OptionalText& userId, const CampaignList& campaigns, int startingCampaignIndex,
                 OrbiqConnect::OnClaimCampaignCompleted onClaimCompleted, OnCampaign onTermsAndConditions)
{
    return {userId, campaigns, startingCampaignIndex, Action::Claim, nullptr, onClaimCompleted, onTermsAndConditions};
}

void Content::Describe(Type<Content>& type)
{
    type.Base<OrbiqPopupContentBase>();
    type.Field("_mediaView", &Content::_mediaView);
    type.Field("_inGameRewardView", &Content::_inGameRewardView);
    type.Field("_campaignNameText", &Content::_campaignNameText);
    type.Field("_campaignDescriptionText", &Content::_campaignDescriptionText);
    type.Field("_acceptButton", &Content::_acceptButton);
    type.Field("_claimButton", &Content::_claimButton);
    type.Field("_termsAndConditionsButton", &Content::_termsAndConditionsButton);
    type.Field("_browser", &Content::_browser);
}

void Content::Configure(const Data& data)
{
    OrbiqPopupContentBaseT::Configure(data);
    _userId = data.UserId;
    _campaigns = data.Campaigns;
    // An index into the campaign list, which the browser also gets as its starting point.
    _currentCampaignIndex = data.StartingCampaignIndex;
    _actionButtonType = data.ActionButtonType;
    _onAccept = data.OnAccept;
    _onClaimCompleted = data.OnClaimCompleted;
    _onTermsAndConditions = data.OnTermsAndConditions;
    // Comes after the fields are set, as the browser is given this content together with the
    // stored list and index.
    if (_browser)
        _browser->Configure(this, _campaigns, _currentCampaignIndex);
    UpdateContent();
}

void Content::Release()
{
    OrbiqPopupContentBaseT::Release();
    ReleaseView(_mediaView);
    ReleaseView(_inGameRewardView);
    ReleaseView(_browser);
}

// Changes the campaign without a new Configure: the list, user id, button type and callbacks stay
// as they were. Going from index 0 to 1 redraws the views, texts and buttons for the second
// campaign.
void Content::SetCampaign(int campaignIndex)
{
    _currentCampaignIndex = campaignIndex;
    UpdateContent();
}

void Content::UpdateContent()
{
    const CampaignPtr campaign = CurrentCampaign();
    UpdateMediaView(campaign);
    UpdateInGameRewardView(campaign);
    UpdateTexts(campaign);
    UpdateButtons(campaign);
}

void Content::UpdateMediaView(const CampaignPtr& campaign)
{
    if (!_mediaView)
        return;
    // SetCampaign gets here without a Release of the whole content, so the previous campaign's
    // media must be let go first. This also runs for the first campaign, so the media view must
    // accept a Release before any Configure.
    _mediaView->Release();
    _mediaView->Configure(campaign);
}

void Content::UpdateInGameRewardView(const CampaignPtr& campaign)
{
    ShowInGameReward(_inGameRewardView, campaign->inGameRewardForRedemption());
}

void Content::UpdateTexts(const CampaignPtr& campaign)
{
    SetText(_campaignNameText, campaign->campaignName());
    SetText(_campaignDescriptionText, campaign->campaignDescription());
}

void Content::UpdateButtons(const CampaignPtr& campaign)
{
    UpdateAcceptButton(campaign);
    UpdateClaimButton(campaign);
    UpdateTermsAndConditionsButton(campaign);
}

void Content::UpdateAcceptButton(const CampaignPtr& campaign)
{
    // One of the two action buttons is shown and the other switched off, by the same field that
    // UpdateClaimButton tests.
    SetActive(_acceptButton, _actionButtonType == Action::Accept);
    // bind_front copies the campaign into the handler. It must therefore be bound again for each
    // campaign, or the button would accept the one shown before.
    if (_actionButtonType == Action::Accept)
        SetupButton(_acceptButton, std::bind_front(_onAccept, campaign));
}

void Content::UpdateClaimButton(const CampaignPtr& campaign)
{
    SetActive(_claimButton, _actionButtonType == Action::Claim);
    // Button() is called through the handle, so the handle is tested first. The campaign is
    // captured by value, while the user id and the completion callback are read from the fields at
    // the press.
    if (_claimButton && _actionButtonType == Action::Claim)
        SetupButton(_claimButton->Button(),
                    {this, [this, campaign] { _claimButton->Claim(_userId, campaign, _onClaimCompleted); }});
}

void Content::UpdateTermsAndConditionsButton(const CampaignPtr& campaign)
{
    SetupButton(_termsAndConditionsButton, std::bind_front(_onTermsAndConditions, campaign));
}

std::optional<OrbiqEvent> Content::CreateConfigureEvent(const Data& data) const
{
    // Reports every campaign in the list, not just the one that is shown first.
    return OrbiqEvent::OpenPopupContentEvent(PopupName).AddCampaignIdsParameter(data.Campaigns);
}

std::optional<OrbiqEvent> Content::CreateReleaseEvent() const
{
    // Uses the stored list, which Release does not clear, so opening and closing name the same
    // campaigns.
    return OrbiqEvent::ClosePopupContentEvent(PopupName).AddCampaignIdsParameter(_campaigns);
}

void OrbiqCampaignPromotionPopup::ShowAccept(const CampaignList& campaigns, int startingCampaignIndex,
                                             OnCampaign onAccept,
                                             Handle<OrbiqTermsAndConditionsPopup> termsAndConditionsPopup,
                                             Callback<> onHidden, int sortingOrderOverride)
{
    // Holds a handle rather than a bare pointer, because the popup may be gone when the button is
    // pressed.
    const auto accept = [self = Handle(this), onAccept](const CampaignPtr& campaign) {
        if (self)
            self->Hide();
        // Runs even if the popup is gone, and after Hide has been called, so a handler that opens
        // another popup does so once this one has been told to hide.
        onAccept(campaign);
    };
    ShowAcceptCustom(campaigns, startingCampaignIndex, accept, ShowTermsIn(termsAndConditionsPopup),
                     std::move(onHidden), sortingOrderOverride);
}

void OrbiqCampaignPromotionPopup::ShowClaim(const OptionalText& userId, const CampaignList& campaigns,
                                            int startingCampaignIndex,
                                            OrbiqConnect::OnClaimCampaignCompleted onClaimCompleted,
                                            Handle<OrbiqTermsAndConditionsPopup> termsAndConditionsPopup,
                                            Callback<> onHidden, int sortingOrderOverride)
{
    // Here the wrapper goes around the completion callback, not the press as in ShowAccept, so the
    // popup is still there while the claim is running.
    ShowClaimCustom(userId, campaigns, startingCampaignIndex, HideWhenClaimed(Handle(this), onClaimCompleted),
                    ShowTermsIn(termsAndConditionsPopup), std::move(onHidden), sortingOrderOverride);
}

void OrbiqCampaignPromotionPopup::ShowAcceptCustom(const CampaignList& campaigns, int startingCampaignIndex,
                                                   OnCampaign onAccept, OnCampaign onTermsAndConditions,
                                                   Callback<> onHidden, int sortingOrderOverride)
{
    // Accepting involves no user id, so none is passed on; the accept callback receives just the
    // campaign.
    Show(Data::Accept(std::nullopt, campaigns, startingCampaignIndex, onAccept, onTermsAndConditions),
         std::move(onHidden), sortingOrderOverride);
}

void OrbiqCampaignPromotionPopup::ShowClaimCustom(const OptionalText& userId, const CampaignList& campaigns,
                                                  int startingCampaignIndex,
                                                  OrbiqConnect::OnClaimCampaignCompleted onClaimCompleted,
                                                  OnCampaign onTermsAndConditions, Callback<> onHidden,
                                                  int sortingOrderOverride)
{
    Show(Data::Claim(userId, campaigns, startingCampaignIndex, onClaimCompleted, onTermsAndConditions),
         std::move(onHidden), sortingOrderOverride);
}

} // namespace VantrixOrbiqSDK
