/*
 * Describes a scrolling list whose rows each carry the full campaign list, their own index in it
 * and the callback for a click. The list class only binds the row and data types to the scrolling
 * template.
 */
#pragma once

#include "campaign/presentation/Presentation.h"
#include "campaign/presentation/widgets/OrbiqScrollRectReset.h"

namespace VantrixOrbiqSDK {

class OrbiqButton;
class OrbiqInGameRewardViewBase;
class OrbiqMediaViewBase;

struct OrbiqCampaignSelectionItemData {
    CampaignList Campaigns;
    // Must be set: the row's Configure throws on the default of -1.
    int CampaignIndex = -1;
    // Receives the list and the index rather than a single campaign, so the receiver can go on to
    // page through the others.
    OnCampaignPicked OnSelect;
};

class OrbiqCampaignSelectionItem : public OrbiqUIListItem<OrbiqCampaignSelectionItemData> {
public:
    static void Describe(Type<OrbiqCampaignSelectionItem>& type);

    void Configure(int i, const OrbiqCampaignSelectionItemData& data) override;
    void Release() override;

protected:
    void Created() override;

private:
    Handle<OrbiqButton> _selectButton;
    Handle<OrbiqMediaViewBase> _mediaView;
    Handle<Label> _campaignNameText;
    Handle<OrbiqInGameRewardViewBase> _inGameRewardView;

    CampaignList _campaigns;
    int _campaignIndex = -1;
    OnCampaignPicked _onSelect;
};

class OrbiqCampaignSelectionList
    : public OrbiqScrollingUIList<OrbiqCampaignSelectionItem, OrbiqCampaignSelectionItemData> {};

} // namespace VantrixOrbiqSDK
