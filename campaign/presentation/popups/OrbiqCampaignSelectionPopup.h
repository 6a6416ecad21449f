/*
 * Declares a popup that lists campaigns under a title and hands a picked one on through a
 * callback. The popup class packs its arguments into the content data, and the content turns that
 * into one row of data per campaign for the list. ShowAccept and ShowClaim supply the title and
 * the callback themselves, while ShowCustom leaves both to the caller.
 */
#pragma once

#include "campaign/presentation/popups/OrbiqPopupBase.h"

namespace VantrixOrbiqSDK {

class OrbiqCampaignPromotionPopup;
class OrbiqCampaignSelectionList;
class OrbiqTermsAndConditionsPopup;
struct OrbiqCampaignSelectionItemData;

struct OrbiqCampaignSelectionPopupContentData {
    std::string Title;
    CampaignList Campaigns;
    // Handed unchanged to each row, which calls it with the list and its own index.
    OnCampaignPicked OnCampaignSelect;
};

class OrbiqCampaignSelectionPopupContent : public OrbiqPopupContentBaseT<OrbiqCampaignSelectionPopupContentData> {
public:
    static void Describe(Type<OrbiqCampaignSelectionPopupContent>& type);

    void Configure(const OrbiqCampaignSelectionPopupContentData& data) override;
    void Release() override;

protected:
    std::optional<OrbiqEvent> CreateConfigureEvent(const OrbiqCampaignSelectionPopupContentData& data) const override;
    std::optional<OrbiqEvent> CreateReleaseEvent() const override;

private:
    // Needs nothing but the data, hence static. The row type is only forward declared here, so
    // code that uses the result must include the list's header.
    static std::vector<OrbiqCampaignSelectionItemData>
    CreateItemData(const OrbiqCampaignSelectionPopupContentData& data);

    Handle<Label> _titleText;
    Handle<OrbiqCampaignSelectionList> _list;
    // Has to outlive Release's work on the views, because the close event takes the campaign ids
    // from it.
    CampaignList _campaigns;
};

class OrbiqCampaignSelectionPopupView
    : public OrbiqPopupViewBaseT<OrbiqCampaignSelectionPopupContent, OrbiqCampaignSelectionPopupContentData> {};

/// A list of campaigns, each of which opens the promotion popup. It stays open under that, and closes with it when a
/// campaign is accepted or its prize is claimed.
class OrbiqCampaignSelectionPopup
    : public OrbiqPopupBaseT<OrbiqCampaignSelectionPopupView, OrbiqCampaignSelectionPopupContentData> {
public:
    // Has no accept callback: accepting hides this popup, and onHidden is the one callback the
    // caller supplies. The promotion popup is required.
    virtual void ShowAccept(const CampaignList& campaigns, Handle<OrbiqCampaignPromotionPopup> promotionPopup,
                            Handle<OrbiqTermsAndConditionsPopup> termsAndConditionsPopup, Callback<> onHidden = {},
                            int sortingOrderOverride = NoSortingOrderOverride);
    /// `onClaimCompleted` hears of every reply, since the player may try again after a failure.
    virtual void ShowClaim(const OptionalText& userId, const CampaignList& campaigns,
                           Handle<OrbiqCampaignPromotionPopup> promotionPopup,
                           OrbiqConnect::OnClaimCampaignCompleted onClaimCompleted,
                           Handle<OrbiqTermsAndConditionsPopup> termsAndConditionsPopup, Callback<> onHidden = {},
                           int sortingOrderOverride = NoSortingOrderOverride);
    // Picking a row only runs onCampaignSelect. The popup does not hide itself for it, so a
    // callback that should close it has to call Hide.
    virtual void ShowCustom(const std::string& title, const CampaignList& campaigns, OnCampaignPicked onCampaignSelect,
                            Callback<> onHidden = {}, int sortingOrderOverride = NoSortingOrderOverride);
};

} // namespace VantrixOrbiqSDK
