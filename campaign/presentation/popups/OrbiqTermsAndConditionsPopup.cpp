/*
 * Shows the terms of a campaign or of a reward. Both `Show` overloads reduce their argument to an
 * id and a text, so the content does not know which of the two it has. The text goes straight to
 * the label, while the id is kept for the event sent on release.
 */
#include "campaign/presentation/popups/OrbiqTermsAndConditionsPopup.h"

#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {
namespace {

constexpr char PopupName[] = "OrbiqTermsAndConditionsPopup";

} // namespace

void OrbiqTermsAndConditionsPopupContent::Describe(Type<OrbiqTermsAndConditionsPopupContent>& type)
{
    type.Base<OrbiqPopupContentBase>();
    type.Field("_termsAndConditionsText", &OrbiqTermsAndConditionsPopupContent::_termsAndConditionsText);
}

void OrbiqTermsAndConditionsPopupContent::Configure(const OrbiqTermsAndConditionsPopupContentData& data)
{
    OrbiqPopupContentBaseT::Configure(data);
    _id = data.Id;
    SetText(_termsAndConditionsText, data.TermsAndConditions);
}

std::optional<OrbiqEvent>
OrbiqTermsAndConditionsPopupContent::CreateConfigureEvent(const OrbiqTermsAndConditionsPopupContentData& data) const
{
    // Takes the id from `data`, since `_id` still holds the previous show's value when this event
    // is created.
    return OrbiqEvent::OpenPopupContentEvent(PopupName).AddCampaignIdsParameter(std::vector{data.Id});
}

std::optional<OrbiqEvent> OrbiqTermsAndConditionsPopupContent::CreateReleaseEvent() const
{
    // `Release` is not overridden, so `_id` still holds what the last `Configure` stored.
    return OrbiqEvent::ClosePopupContentEvent(PopupName).AddCampaignIdsParameter(std::vector{_id});
}

void OrbiqTermsAndConditionsPopup::Show(const CampaignPtr& campaign, Callback<> onHidden, int sortingOrderOverride)
{
    // The null check guards the call on the campaign, and the popup opens either way.
    Show({.Id = IdOf(campaign), .TermsAndConditions = campaign ? campaign->termsAndConditions() : ""},
         std::move(onHidden), sortingOrderOverride);
}

void OrbiqTermsAndConditionsPopup::Show(const RewardPtr& reward, Callback<> onHidden, int sortingOrderOverride)
{
    Show({.Id = IdOf(reward), .TermsAndConditions = reward ? reward->termsAndConditions() : ""}, std::move(onHidden),
         sortingOrderOverride);
}

} // namespace VantrixOrbiqSDK
