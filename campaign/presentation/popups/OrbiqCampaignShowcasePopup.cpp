/*
 * Opens the showcase list with one accept button. Show passes its own Hide as the accept action to
 * ShowCustom, which packs everything into the content data. The content stores the callback for
 * the button and gives the campaigns to the list, whose Configure also marks them as seen.
 */
#include "campaign/presentation/popups/OrbiqCampaignShowcasePopup.h"

#include "campaign/presentation/popups/OrbiqCampaignShowcaseList.h"
#include "campaign/presentation/widgets/OrbiqButton.h"

namespace VantrixOrbiqSDK {
namespace {

constexpr char PopupName[] = "OrbiqCampaignShowcasePopup";

} // namespace

void OrbiqCampaignShowcasePopupContent::Describe(Type<OrbiqCampaignShowcasePopupContent>& type)
{
    type.Base<OrbiqPopupContentBase>();
    type.Field("_list", &OrbiqCampaignShowcasePopupContent::_list);
    type.Field("_acceptButton", &OrbiqCampaignShowcasePopupContent::_acceptButton);
}

void OrbiqCampaignShowcasePopupContent::Created()
{
    // Attached before there is a callback to run: _onAccept is read at the press, so the latest
    // Configure decides what happens.
    SetupButton(_acceptButton, {this, [this] { CallWithCopies(_onAccept); }});
}

void OrbiqCampaignShowcasePopupContent::Configure(const OrbiqCampaignShowcasePopupContentData& data)
{
    OrbiqPopupContentBaseT::Configure(data);
    // Also the source of the close event's ids, so Release leaves it filled.
    _campaignShowcase = data.CampaignShowcase;
    _onAccept = data.OnAccept;
    // Marking as seen happens inside this call, so content without a list shows no campaigns and
    // marks none.
    if (_list)
        _list->Configure(_campaignShowcase);
}

void OrbiqCampaignShowcasePopupContent::Release()
{
    OrbiqPopupContentBaseT::Release();
    ReleaseView(_list);
}

std::optional<OrbiqEvent>
OrbiqCampaignShowcasePopupContent::CreateConfigureEvent(const OrbiqCampaignShowcasePopupContentData& data) const
{
    // Reads the argument, because _campaignShowcase is assigned only after the base Configure has
    // returned.
    return OrbiqEvent::OpenPopupContentEvent(PopupName).AddCampaignIdsParameter(data.CampaignShowcase);
}

std::optional<OrbiqEvent> OrbiqCampaignShowcasePopupContent::CreateReleaseEvent() const
{
    return OrbiqEvent::ClosePopupContentEvent(PopupName).AddCampaignIdsParameter(_campaignShowcase);
}

void OrbiqCampaignShowcasePopup::Show(const ShowcaseList& campaignShowcase, Callback<> onHidden,
                                      int sortingOrderOverride)
{
    // Goes through the virtual ShowCustom, so an override of that method changes this path too.
    ShowCustom(campaignShowcase, {this, &OrbiqCampaignShowcasePopup::Hide}, std::move(onHidden), sortingOrderOverride);
}

void OrbiqCampaignShowcasePopup::ShowCustom(const ShowcaseList& campaignShowcase, Callback<> onAccept,
                                            Callback<> onHidden, int sortingOrderOverride)
{
    Show({.CampaignShowcase = campaignShowcase, .OnAccept = std::move(onAccept)}, std::move(onHidden),
         sortingOrderOverride);
}

} // namespace VantrixOrbiqSDK
