/*
 * Shows showcase entries as rows and records them as seen once the list has been filled. The seen
 * flags are set in memory first and written to disk together at the end.
 */
#include "campaign/presentation/popups/OrbiqCampaignShowcaseList.h"

#include "campaign/client/seen/OrbiqSeenItems.h"
#include "campaign/presentation/Presentation.h"
#include "campaign/presentation/media/OrbiqImageView.h"
#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {

void OrbiqCampaignShowcaseItem::Describe(Type<OrbiqCampaignShowcaseItem>& type)
{
    type.Field("_imageView", &OrbiqCampaignShowcaseItem::_imageView);
    type.Field("_campaignNameText", &OrbiqCampaignShowcaseItem::_campaignNameText);
}

void OrbiqCampaignShowcaseItem::Configure(int, const ShowcasePtr& data)
{
    RequireArgument(data, "data");
    if (_imageView)
        _imageView->Configure(data);
    SetText(_campaignNameText, data->campaignName());
}

void OrbiqCampaignShowcaseItem::Release()
{
    ReleaseView(_imageView);
}

void OrbiqCampaignShowcaseList::Configure(const ShowcaseList& data)
{
    OrbiqPooledUIList::Configure(data);
    // Follows the base call, so nothing is marked if filling the list throws.
    MarkShowcaseAsSeen(data);
}

void MarkShowcaseAsSeen(const ShowcaseList& campaignShowcase)
{
    if (campaignShowcase.empty())
        return;
    for (const ShowcasePtr& item : campaignShowcase) {
        // An entry without an id has nothing to be recorded under and is skipped. Entries
        // themselves must not be null.
        if (item->id())
            OrbiqSeenItems::SetSeenWithoutSavingToDisk(OrbiqSeenItemTypes::CampaignShowcaseData, item->id(), true);
    }
    // Ten entries with ids mean ten changes in memory and this one save, which is why the loop
    // uses the call that does not write.
    OrbiqSeenItems::SaveToDisk();
}

} // namespace VantrixOrbiqSDK
