/*
 * Builds the rows of the campaign selection popup and decides what picking one does. ShowAccept
 * and ShowClaim each wrap the promotion popup in a callback and pass it, with a translated title,
 * to ShowCustom, which opens this popup. A picked row then calls back with the list and its index,
 * and the promotion popup starts at that campaign. Hiding this popup is tied to the accept or
 * claim callback handed on, not to the pick.
 */
#include "campaign/presentation/popups/OrbiqCampaignSelectionPopup.h"

#include "campaign/client/text/TextBible.h"
#include "campaign/presentation/popups/OrbiqCampaignPromotionPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignSelectionList.h"
#include "campaign/presentation/popups/OrbiqTermsAndConditionsPopup.h"
#include "campaign/presentation/widgets/OrbiqClaimButton.h"
#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {
namespace {

constexpr char PopupName[] = "OrbiqCampaignSelectionPopup";

} // namespace

void OrbiqCampaignSelectionPopupContent::Describe(Type<OrbiqCampaignSelectionPopupContent>& type)
{
    type.Base<OrbiqPopupContentBase>();
    type.Field("_titleText", &OrbiqCampaignSelectionPopupContent::_titleText);
    type.Field("_list", &OrbiqCampaignSelectionPopupContent::_list);
}

void OrbiqCampaignSelectionPopupContent::Configure(const OrbiqCampaignSelectionPopupContentData& data)
{
    OrbiqPopupContentBaseT::Configure(data);
    // Kept for the close event, which gets no data. The open event reads its data argument
    // instead, as this member is still unset or old while the base Configure runs.
    _campaigns = data.Campaigns;
    SetRichText(_titleText, data.Title);
    if (_list)
        _list->Configure(CreateItemData(data));
}

void OrbiqCampaignSelectionPopupContent::Release()
{
    // The base goes first, and neither step clears _campaigns, so the close event can still read
    // the ids.
    OrbiqPopupContentBaseT::Release();
    ReleaseView(_list);
}

std::vector<OrbiqCampaignSelectionItemData>
OrbiqCampaignSelectionPopupContent::CreateItemData(const OrbiqCampaignSelectionPopupContentData& data)
{
    std::vector<OrbiqCampaignSelectionItemData> items;
    // Three campaigns give three rows, with indexes 0, 1 and 2, each holding the same full list.
    // An empty list gives no rows.
    for (int i = 0; i < std::ssize(data.Campaigns); ++i)
        items.push_back({data.Campaigns, i, data.OnCampaignSelect});
    return items;
}

std::optional<OrbiqEvent>
OrbiqCampaignSelectionPopupContent::CreateConfigureEvent(const OrbiqCampaignSelectionPopupContentData& data) const
{
    return OrbiqEvent::OpenPopupContentEvent(PopupName).AddCampaignIdsParameter(data.Campaigns);
}

std::optional<OrbiqEvent> OrbiqCampaignSelectionPopupContent::CreateReleaseEvent() const
{
    return OrbiqEvent::ClosePopupContentEvent(PopupName).AddCampaignIdsParameter(_campaigns);
}

void OrbiqCampaignSelectionPopup::ShowAccept(const CampaignList& campaigns,
                                             Handle<OrbiqCampaignPromotionPopup> promotionPopup,
                                             Handle<OrbiqTermsAndConditionsPopup> termsAndConditionsPopup,
                                             Callback<> onHidden, int sortingOrderOverride)
{
    RequireArgument(promotionPopup, "promotionPopup");
    // Runs when the campaign is accepted in the promotion popup, and closes this list behind it.
    const OnCampaign onAccept{this, &OrbiqCampaignSelectionPopup::Hide};
    // The captures are copies because the callback runs on a later click, after the parameters of
    // ShowAccept are gone. No onHidden is passed on, so closing the promotion popup without
    // accepting leaves this list open.
    const OnCampaignPicked promote{promotionPopup, [=](const CampaignList& list, int index) {
                                       promotionPopup->ShowAccept(list, index, onAccept, termsAndConditionsPopup);
                                   }};
    ShowCustom(TextBible::GetTranslation("PROMO_SELECTION_TITLE"), campaigns, promote, std::move(onHidden),
               sortingOrderOverride);
}

void OrbiqCampaignSelectionPopup::ShowClaim(const OptionalText& userId, const CampaignList& campaigns,
                                            Handle<OrbiqCampaignPromotionPopup> promotionPopup,
                                            OrbiqConnect::OnClaimCampaignCompleted onClaimCompleted,
                                            Handle<OrbiqTermsAndConditionsPopup> termsAndConditionsPopup,
                                            Callback<> onHidden, int sortingOrderOverride)
{
    // Puts the hiding of this popup in front of the caller's callback, and the wrapped version is
    // what the promotion popup gets.
    const auto onClaimed = HideWhenClaimed(Handle(this), std::move(onClaimCompleted));
    // Copies the user id as well, since the reference parameter may no longer be valid when a row
    // is clicked.
    const auto offerClaim = [=](const CampaignList& list, int index) {
        promotionPopup->ShowClaim(userId, list, index, onClaimed, termsAndConditionsPopup);
    };
    ShowCustom(TextBible::GetTranslation("CLAIM_SELECTION_TITLE"), campaigns, offerClaim, std::move(onHidden),
               sortingOrderOverride);
}

void OrbiqCampaignSelectionPopup::ShowCustom(const std::string& title, const CampaignList& campaigns,
                                             OnCampaignPicked onCampaignSelect, Callback<> onHidden,
                                             int sortingOrderOverride)
{
    // The braces fill the data struct by position, so they depend on the order Title, Campaigns,
    // OnCampaignSelect in its declaration.
    Show({title, campaigns, std::move(onCampaignSelect)}, std::move(onHidden), sortingOrderOverride);
}

} // namespace VantrixOrbiqSDK
