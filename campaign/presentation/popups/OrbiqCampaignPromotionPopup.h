/*
 * Splits the promotion popup into a popup class with the Show methods, a view that only binds
 * types, and a content object that holds what is on screen. The list, the starting index and the
 * callbacks given to a Show method have matching fields in one data struct, and that struct is
 * what the content is configured with. After that the browser drives the content: paging calls
 * SetCampaign with a new index, and CurrentCampaign looks the current index up in the stored list.
 */
#pragma once

#include "campaign/presentation/popups/OrbiqPopupBase.h"

namespace VantrixOrbiqSDK {

class OrbiqButton;
class OrbiqCampaignPromotionPopupBrowserBase;
class OrbiqClaimButton;
class OrbiqInGameRewardView;
class OrbiqMediaViewBase;
class OrbiqTermsAndConditionsPopup;

// Accept goes with an onAccept callback and Claim with onClaimCompleted, as the parameters of the
// two factories below show.
enum class OrbiqCampaignPromotionPopupActionButtonType { Accept, Claim };

// Best built through a factory: Accept has no parameter for a claim callback and Claim has none
// for an accept callback, so a caller cannot supply the one that belongs to the other button.
struct OrbiqCampaignPromotionPopupContentData {
    static OrbiqCampaignPromotionPopupContentData Accept(const OptionalText& userId, const CampaignList& campaigns,
                                                         int startingCampaignIndex, OnCampaign onAccept,
                                                         OnCampaign onTermsAndConditions);
    static OrbiqCampaignPromotionPopupContentData Claim(const OptionalText& userId, const CampaignList& campaigns,
                                                        int startingCampaignIndex,
                                                        OrbiqConnect::OnClaimCampaignCompleted onClaimCompleted,
                                                        OnCampaign onTermsAndConditions);

    OptionalText UserId;
    CampaignList Campaigns;
    // Valid indexes start at 0, so the default of -1 cannot pass for a real campaign.
    int StartingCampaignIndex = -1;
    OrbiqCampaignPromotionPopupActionButtonType ActionButtonType = OrbiqCampaignPromotionPopupActionButtonType::Accept;
    OnCampaign OnAccept;
    OrbiqConnect::OnClaimCampaignCompleted OnClaimCompleted;
    OnCampaign OnTermsAndConditions;
};

class OrbiqCampaignPromotionPopupContent : public OrbiqPopupContentBaseT<OrbiqCampaignPromotionPopupContentData> {
public:
    static void Describe(Type<OrbiqCampaignPromotionPopupContent>& type);

    void Configure(const OrbiqCampaignPromotionPopupContentData& data) override;
    void Release() override;

    // The browser calls this after storing the index itself, and passes one already wrapped into 0
    // to count - 1. The browser base class offers only Configure and Release, so a call from
    // elsewhere has no method there for moving the browser's own index along.
    virtual void SetCampaign(int campaignIndex);
    /// Throws when the index lies outside the list.
    CampaignPtr CurrentCampaign() const { return _campaigns.at(static_cast<size_t>(_currentCampaignIndex)); }

protected:
    std::optional<OrbiqEvent> CreateConfigureEvent(const OrbiqCampaignPromotionPopupContentData& data) const override;
    // Gets no data, unlike the configure event, so whatever it reports has to come from members
    // that are still filled at release.
    std::optional<OrbiqEvent> CreateReleaseEvent() const override;

    // The refresh is split by part of the popup, and each part is virtual, so a subclass can
    // replace one and leave the rest alone. The methods below are handed the campaign; this one is
    // not.
    virtual void UpdateContent();
    virtual void UpdateMediaView(const CampaignPtr& campaign);
    virtual void UpdateInGameRewardView(const CampaignPtr& campaign);
    virtual void UpdateTexts(const CampaignPtr& campaign);
    virtual void UpdateButtons(const CampaignPtr& campaign);
    virtual void UpdateAcceptButton(const CampaignPtr& campaign);
    virtual void UpdateClaimButton(const CampaignPtr& campaign);
    virtual void UpdateTermsAndConditionsButton(const CampaignPtr& campaign);

private:
    Handle<OrbiqMediaViewBase> _mediaView;
    Handle<OrbiqInGameRewardView> _inGameRewardView;
    Handle<Label> _campaignNameText;
    Handle<Label> _campaignDescriptionText;
    Handle<OrbiqButton> _acceptButton;
    Handle<OrbiqClaimButton> _claimButton;
    Handle<OrbiqButton> _termsAndConditionsButton;
    // Held by its base class, so another way of paging can take its place.
    Handle<OrbiqCampaignPromotionPopupBrowserBase> _browser;

    OptionalText _userId;
    CampaignList _campaigns;
    // CurrentCampaign casts this to size_t, where -1 becomes the largest value, so at() throws
    // until a campaign is set. With three campaigns, 0 to 2 are valid.
    int _currentCampaignIndex = -1;
    OrbiqCampaignPromotionPopupActionButtonType _actionButtonType = OrbiqCampaignPromotionPopupActionButtonType::Accept;
    OnCampaign _onAccept;
    OrbiqConnect::OnClaimCampaignCompleted _onClaimCompleted;
    OnCampaign _onTermsAndConditions;
};

// Adds nothing of its own; it names the template instance that the popup below is built on.
class OrbiqCampaignPromotionPopupView
    : public OrbiqPopupViewBaseT<OrbiqCampaignPromotionPopupContent, OrbiqCampaignPromotionPopupContentData> {};

/// Campaigns, one at a time, with a button that either accepts the one on show or claims its prize.
class OrbiqCampaignPromotionPopup
    : public OrbiqPopupBaseT<OrbiqCampaignPromotionPopupView, OrbiqCampaignPromotionPopupContentData> {
public:
    /// Accepting starts the hide, and then calls back.
    virtual void ShowAccept(const CampaignList& campaigns, int startingCampaignIndex, OnCampaign onAccept,
                            Handle<OrbiqTermsAndConditionsPopup> termsAndConditionsPopup, Callback<> onHidden = {},
                            int sortingOrderOverride = NoSortingOrderOverride);
    /// Only a successful claim hides it. `onClaimCompleted` hears of every reply, even after the popup was closed.
    virtual void ShowClaim(const OptionalText& userId, const CampaignList& campaigns, int startingCampaignIndex,
                           OrbiqConnect::OnClaimCampaignCompleted onClaimCompleted,
                           Handle<OrbiqTermsAndConditionsPopup> termsAndConditionsPopup, Callback<> onHidden = {},
                           int sortingOrderOverride = NoSortingOrderOverride);
    // Takes a callback for the terms and conditions where ShowAccept takes a popup handle. Default
    // arguments of a virtual method follow the static type at the call, so an override should
    // repeat the same ones.
    virtual void ShowAcceptCustom(const CampaignList& campaigns, int startingCampaignIndex, OnCampaign onAccept,
                                  OnCampaign onTermsAndConditions, Callback<> onHidden = {},
                                  int sortingOrderOverride = NoSortingOrderOverride);
    virtual void ShowClaimCustom(const OptionalText& userId, const CampaignList& campaigns, int startingCampaignIndex,
                                 OrbiqConnect::OnClaimCampaignCompleted onClaimCompleted,
                                 OnCampaign onTermsAndConditions, Callback<> onHidden = {},
                                 int sortingOrderOverride = NoSortingOrderOverride);
};

} // namespace VantrixOrbiqSDK
