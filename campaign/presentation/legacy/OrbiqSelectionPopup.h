/*
 * Builds a campaign picker from nested parts: a popup chooses between two contents, a content
 * holds a container, and a container is a pooled list of items. Campaigns go inwards through
 * Configure, while a press goes straight out through the OnCampaignClick that each entry carries.
 * Two popup classes share all of this, with aliases that give each its own names for the parts.
 */
#pragma once

#include "campaign/client/records/OrbiqCampaign.h"
#include "campaign/presentation/legacy/OrbiqPopup.h"
#include "campaign/presentation/widgets/OrbiqScrollRectReset.h"

namespace Platform {
class Label;
}

namespace VantrixOrbiqSDK {

class OrbiqButton;
class OrbiqMediaView;

using OnCampaignClick = Callback<int /*index*/, const CampaignPtr&>;

// Carries the callback beside the campaign, so that an item can answer a press without knowing the
// list or the popup.
struct OrbiqSelectionItemData {
    CampaignPtr Campaign;
    OnCampaignClick OnClick;
};

// An item may be reused for another campaign, so Configure sets the media, the name and the click
// handler each time. Release gives up just the media view.
class OrbiqSelectionItem : public OrbiqUIListItem<OrbiqSelectionItemData> {
public:
    static void Describe(Type<OrbiqSelectionItem>& type);

    void Configure(int index, const OrbiqSelectionItemData& data) override;
    void Release() override;

private:
    Handle<OrbiqMediaView> _mediaView;
    Handle<Label> _campaignNameText;
    Handle<OrbiqButton> _button;
};

// Adds a scroll reset to the pooled list; _scrollRectReset may be left unset.
class OrbiqSelectionItemContainer : public OrbiqPooledUIList<OrbiqSelectionItem, OrbiqSelectionItemData> {
public:
    static void Describe(Type<OrbiqSelectionItemContainer>& type);

    void Configure(const std::vector<OrbiqSelectionItemData>& data) override;

private:
    Handle<OrbiqScrollRectReset> _scrollRectReset;
};

// The list for one orientation. The popup has two, and a Show configures only the one that fits at
// that moment.
class OrbiqSelectionPopupContent : public Component {
public:
    static void Describe(Type<OrbiqSelectionPopupContent>& type);

    virtual void Configure(const CampaignList& campaigns, const OnCampaignClick& onCampaignClick);
    virtual void Release() { _itemContainer->Release(); }

protected:
    // The place for a derived content to change which entries the list gets, without touching the
    // container.
    virtual std::vector<OrbiqSelectionItemData> CreateItemData(const CampaignList& campaigns,
                                                               const OnCampaignClick& onCampaignClick) const;

private:
    Handle<OrbiqSelectionItemContainer> _itemContainer;
};

/// Campaigns as a list of buttons. What a press leads to is up to the caller.
class OrbiqSelectionPopup : public OrbiqPopup {
public:
    static void Describe(Type<OrbiqSelectionPopup>& type);

    using OrbiqPopup::Show;
    // Stands beside the inherited Show, which the using line keeps callable but which opens the
    // popup without filling in campaigns.
    virtual void Show(const CampaignList& campaigns, OnCampaignClick onCampaignClick, OnPopupClosed onClosed);
    void OnHidden() override;

protected:
    // Asked once in each Show. The result is kept in _content, so that the same content is
    // released later even if the device has been turned.
    virtual Handle<OrbiqSelectionPopupContent> GetContent() const;
    virtual void ReleaseContent();

private:
    Handle<OrbiqSelectionPopupContent> _landscapeContent, _portraitContent;
    Handle<OrbiqSelectionPopupContent> _content;
    CampaignList _campaigns;
};

// The two selections differ only in the name that their events carry.
class OrbiqPromoSelectionPopup : public OrbiqSelectionPopup {};
using OrbiqPromoSelectionPopupContent = OrbiqSelectionPopupContent;
using OrbiqPromoSelectionItemContainer = OrbiqSelectionItemContainer;
using OrbiqPromoSelectionItem = OrbiqSelectionItem;
using OrbiqPromoSelectionItemData = OrbiqSelectionItemData;

// Has to be a class and not an alias, because the events take their name from ActualType(); an
// alias would report the base class.
class OrbiqClaimSelectionPopup : public OrbiqSelectionPopup {};
using OrbiqClaimSelectionPopupContent = OrbiqSelectionPopupContent;
using OrbiqClaimSelectionItemContainer = OrbiqSelectionItemContainer;
using OrbiqClaimSelectionItem = OrbiqSelectionItem;
using OrbiqClaimSelectionItemData = OrbiqSelectionItemData;

} // namespace VantrixOrbiqSDK
