/*
 * Fills a popup with one tile per campaign and reports when it opens and closes. Show hands the
 * list to the content for the current orientation, which reuses the tiles it has, takes missing
 * ones from a pool and gives surplus ones back. A tile sets its name at once and its picture when
 * the texture arrives, matched by id. The popup keeps the list, because the close event is sent
 * with the same campaigns as the open event.
 */
#include "campaign/presentation/legacy/OrbiqShowcasePopup.h"

#include "campaign/client/objects/OrbiqGameObjectPool.h"
#include "campaign/presentation/media/OrbiqImage.h"
#include "campaign/presentation/popups/OrbiqCampaignShowcaseList.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layouts.h"

namespace VantrixOrbiqSDK {

void OrbiqShowcaseItem::Describe(Type<OrbiqShowcaseItem>& type)
{
    type.Field("_campaignImage", &OrbiqShowcaseItem::_campaignImage);
    type.Field("_campaignImageAspectRatioFitter", &OrbiqShowcaseItem::_campaignImageAspectRatioFitter);
    type.Field("_campaignNameText", &OrbiqShowcaseItem::_campaignNameText);
}

void OrbiqShowcaseItem::Configure(const ShowcasePtr& data)
{
    RequireArgument(data, "data");
    // Also the cookie of the request below, so it must be set first: an answer may come at once.
    _id = data->id();
    SetText(_campaignNameText, data->campaignName());
    _campaignImage->StartLoading();
    data->GetTexture(_id, TextureReceiver(this, &OrbiqShowcaseItem::OnTextureReceived));
}

void OrbiqShowcaseItem::OnTextureReceived(const OptionalText& cookie, Handle<Texture> texture)
{
    // A tile set up for a second campaign while the first one's texture is still loading gets that
    // answer under the old id, and gives the texture back unshown.
    if (cookie != _id)
        return ReleaseToCache(texture);
    _texture.Reset(texture);
    _campaignImage->FinishLoading(texture);
    MatchAspectRatio(_campaignImageAspectRatioFitter, texture);
}

void OrbiqShowcasePopupContent::Describe(Type<OrbiqShowcasePopupContent>& type)
{
    type.Field("_itemPool", &OrbiqShowcasePopupContent::_itemPool);
}

void OrbiqShowcasePopupContent::Configure(const ShowcaseList& campaignShowcase)
{
    ConfigureItems(campaignShowcase);
    // With five tiles and three campaigns, the first three tiles have just been set up anew, and
    // the last two go back to the pool.
    ReleaseItems(campaignShowcase.size());
}

void OrbiqShowcasePopupContent::ConfigureItems(const ShowcaseList& campaignShowcase)
{
    for (size_t i = 0; i < campaignShowcase.size(); ++i)
        GetItem(i)->Configure(campaignShowcase[i]);
    MarkShowcaseAsSeen(campaignShowcase);
}

Handle<OrbiqShowcaseItem> OrbiqShowcasePopupContent::GetItem(size_t i)
{
    while (_items.size() <= i)
        AddItem();
    return _items[i];
}

void OrbiqShowcasePopupContent::AddItem()
{
    _items.push_back(_itemPool->GetObjectComponent<OrbiqShowcaseItem>());
}

void OrbiqShowcasePopupContent::ReleaseItems(size_t start)
{
    for (; _items.size() > start; _items.pop_back())
        _itemPool->ReleaseObjectComponent(_items.back());
}

void OrbiqShowcasePopup::Describe(Type<OrbiqShowcasePopup>& type)
{
    type.Base<OrbiqPopup>();
    type.Field("_landscapeContent", &OrbiqShowcasePopup::_landscapeContent);
    type.Field("_portraitContent", &OrbiqShowcasePopup::_portraitContent);
}

void OrbiqShowcasePopup::Show(const ShowcaseList& campaignShowcase, OnPopupClosed onClosed)
{
    SendOpenEvent(campaignShowcase);
    Show(std::move(onClosed));
    GetContent()->Configure(campaignShowcase);
    _campaignShowcase = campaignShowcase;
}

void OrbiqShowcasePopup::OnHidden()
{
    SendCloseEvent(_campaignShowcase);
    OrbiqPopup::OnHidden();
}

Handle<OrbiqShowcasePopupContent> OrbiqShowcasePopup::GetContent() const
{
    return ByOrientation(_landscapeContent, _portraitContent);
}

} // namespace VantrixOrbiqSDK
