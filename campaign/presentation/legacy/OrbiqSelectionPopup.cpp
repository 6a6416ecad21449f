/*
 * Fills a popup with campaigns and reports which one is pressed. The popup picks the content for
 * the current orientation, the content pairs the campaigns with the click callback, and the
 * container passes the pairs to its pooled list, whose items show a campaign and call back with
 * its index. ReleaseContent runs after hiding and again before a new Show.
 */
#include "campaign/presentation/legacy/OrbiqSelectionPopup.h"

#include "campaign/presentation/Presentation.h"
#include "campaign/presentation/media/OrbiqMediaView.h"
#include "campaign/presentation/widgets/OrbiqButton.h"
#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {

void OrbiqSelectionItem::Describe(Type<OrbiqSelectionItem>& type)
{
    type.Field("_mediaView", &OrbiqSelectionItem::_mediaView);
    type.Field("_campaignNameText", &OrbiqSelectionItem::_campaignNameText);
    type.Field("_button", &OrbiqSelectionItem::_button);
}

void OrbiqSelectionItem::Configure(int index, const OrbiqSelectionItemData& data)
{
    _mediaView->Configure(data.Campaign);
    SetText(_campaignNameText, data.Campaign->campaignName());
    // The data is copied into the handler, because the vector it comes from is a temporary that is
    // gone long before a press.
    SetupButton(_button, [index, data] { data.OnClick(index, data.Campaign); });
}

void OrbiqSelectionItem::Release()
{
    ReleaseView(_mediaView);
}

void OrbiqSelectionItemContainer::Describe(Type<OrbiqSelectionItemContainer>& type)
{
    type.Base<OrbiqPooledUIList>();
    type.Field("_scrollRectReset", &OrbiqSelectionItemContainer::_scrollRectReset);
}

void OrbiqSelectionItemContainer::Configure(const std::vector<OrbiqSelectionItemData>& data)
{
    // The list is filled before the scroll positions are reset, so that a reused container does
    // not open where the last list was left. The reset is optional.
    OrbiqPooledUIList::Configure(data);
    if (_scrollRectReset)
        _scrollRectReset->ResetPositions();
}

void OrbiqSelectionPopupContent::Describe(Type<OrbiqSelectionPopupContent>& type)
{
    type.Field("_itemContainer", &OrbiqSelectionPopupContent::_itemContainer);
}

void OrbiqSelectionPopupContent::Configure(const CampaignList& campaigns, const OnCampaignClick& onCampaignClick)
{
    _itemContainer->Configure(CreateItemData(campaigns, onCampaignClick));
}

std::vector<OrbiqSelectionItemData>
OrbiqSelectionPopupContent::CreateItemData(const CampaignList& campaigns, const OnCampaignClick& onCampaignClick) const
{
    std::vector<OrbiqSelectionItemData> items;
    // Keeps the order of the campaigns and leaves none out; an empty list gives no items.
    for (const CampaignPtr& campaign : campaigns)
        items.push_back({campaign, onCampaignClick});
    return items;
}

void OrbiqSelectionPopup::Describe(Type<OrbiqSelectionPopup>& type)
{
    type.Base<OrbiqPopup>();
    type.Field("_landscapeContent", &OrbiqSelectionPopup::_landscapeContent);
    type.Field("_portraitContent", &OrbiqSelectionPopup::_portraitContent);
}

void OrbiqSelectionPopup::Show(const CampaignList& campaigns, OnCampaignClick onCampaignClick, OnPopupClosed onClosed)
{
    // Show may be called again before OnHidden has come, so the content of the last time is given
    // up before _content is replaced.
    ReleaseContent();
    SendOpenEvent(campaigns);
    // Calls the inherited Show, which switches the layout on before its content is configured.
    Show(std::move(onClosed));
    _content = GetContent();
    _content->Configure(campaigns, onCampaignClick);
    // A copy for the closing event, which is sent long after this call.
    _campaigns = campaigns;
}

void OrbiqSelectionPopup::OnHidden()
{
    SendCloseEvent(_campaigns);
    OrbiqPopup::OnHidden();
    // Comes after the base has switched the layout off, so that the entries are not emptied in
    // view.
    ReleaseContent();
}

Handle<OrbiqSelectionPopupContent> OrbiqSelectionPopup::GetContent() const
{
    return ByOrientation(_landscapeContent, _portraitContent);
}

void OrbiqSelectionPopup::ReleaseContent()
{
    ReleaseActiveView(_content);
}

} // namespace VantrixOrbiqSDK
