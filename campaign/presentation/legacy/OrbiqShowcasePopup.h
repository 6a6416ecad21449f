/*
 * A popup, its two contents and their tiles, linked by handles that the Describe methods register
 * as fields. Show fills only the content that GetContent picks at that moment, for landscape or
 * for portrait. Within a content, the tile at index i shows the campaign at index i.
 */
#pragma once

#include "campaign/presentation/legacy/OrbiqPopup.h"
#include "campaign/presentation/media/CachedTexture.h"

namespace Platform {
class AspectFit;
}

namespace VantrixOrbiqSDK {

class OrbiqGameObjectPool;
class OrbiqImage;

/// A tile of the legacy showcase.
class OrbiqShowcaseItem : public Component {
public:
    static void Describe(Type<OrbiqShowcaseItem>& type);

    virtual void Configure(const ShowcasePtr& data);

private:
    void OnTextureReceived(const OptionalText& cookie, Handle<Texture> texture);

    Handle<OrbiqImage> _campaignImage;
    Handle<AspectFit> _campaignImageAspectRatioFitter;
    Handle<Label> _campaignNameText;

    // Id of the campaign this tile was last set up for. A texture answer with another id is
    // refused.
    OptionalText _id;
    CachedTexture _texture;
};

/// Shows a tile for each campaign, and marks them all as seen.
class OrbiqShowcasePopupContent : public Component {
public:
    static void Describe(Type<OrbiqShowcasePopupContent>& type);

    virtual void Configure(const ShowcaseList& campaignShowcase);

protected:
    virtual void ConfigureItems(const ShowcaseList& campaignShowcase);
    // Calls AddItem until index i exists: with two tiles, asking for index 2 adds one.
    virtual Handle<OrbiqShowcaseItem> GetItem(size_t i);
    virtual void AddItem();
    virtual void ReleaseItems(size_t start);

private:
    Handle<OrbiqGameObjectPool> _itemPool;
    // Tiles taken from the pool and not yet given back, in the order of the campaigns.
    std::vector<Handle<OrbiqShowcaseItem>> _items;
};

class OrbiqShowcasePopup : public OrbiqPopup {
public:
    static void Describe(Type<OrbiqShowcasePopup>& type);

    using OrbiqPopup::Show;
    virtual void Show(const ShowcaseList& campaignShowcase, OnPopupClosed onClosed);
    void OnHidden() override;

protected:
    virtual Handle<OrbiqShowcasePopupContent> GetContent() const;

private:
    Handle<OrbiqShowcasePopupContent> _landscapeContent, _portraitContent;
    ShowcaseList _campaignShowcase;
};

} // namespace VantrixOrbiqSDK
