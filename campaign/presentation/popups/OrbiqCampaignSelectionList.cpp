/*
 * Fills one row of the selection list from a campaign and reports a click with the whole list and
 * the row's campaign index. Configure stores what the click handler will need, so the handler is
 * attached in Created and serves whichever campaign the row was last given.
 */
#include "campaign/presentation/popups/OrbiqCampaignSelectionList.h"

#include "campaign/presentation/media/OrbiqInGameRewardView.h"
#include "campaign/presentation/media/OrbiqMediaView.h"
#include "campaign/presentation/widgets/OrbiqButton.h"
#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {

void OrbiqCampaignSelectionItem::Describe(Type<OrbiqCampaignSelectionItem>& type)
{
    type.Field("_selectButton", &OrbiqCampaignSelectionItem::_selectButton);
    type.Field("_mediaView", &OrbiqCampaignSelectionItem::_mediaView);
    type.Field("_campaignNameText", &OrbiqCampaignSelectionItem::_campaignNameText);
    type.Field("_inGameRewardView", &OrbiqCampaignSelectionItem::_inGameRewardView);
}

void OrbiqCampaignSelectionItem::Created()
{
    // The fields are read at the click, not captured here, so a row that is configured again needs
    // no new handler.
    if (_selectButton)
        _selectButton->onClick().Add(this, [this] { CallWithCopies(_onSelect, _campaigns, _campaignIndex); });
}

void OrbiqCampaignSelectionItem::Configure(int, const OrbiqCampaignSelectionItemData& data)
{
    // Runs before the assignments, so a refused call leaves the stored fields as they were. With
    // three campaigns 0 to 2 pass, and -1 or 3 throws; with an empty list every index throws.
    if (data.CampaignIndex < 0 || data.CampaignIndex >= std::ssize(data.Campaigns))
        throw ArgumentError("data", "CampaignIndex is out of range.");
    _campaigns = data.Campaigns;
    _campaignIndex = data.CampaignIndex;
    _onSelect = data.OnSelect;

    const CampaignPtr& campaign = _campaigns[_campaignIndex];
    if (_mediaView)
        _mediaView->Configure(campaign);
    SetText(_campaignNameText, campaign->campaignName());
    ShowInGameReward(_inGameRewardView, campaign->inGameRewardForRedemption());
}

void OrbiqCampaignSelectionItem::Release()
{
    ReleaseView(_mediaView);
    ReleaseView(_inGameRewardView);
}

} // namespace VantrixOrbiqSDK
