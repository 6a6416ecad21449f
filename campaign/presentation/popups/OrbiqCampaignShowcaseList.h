#pragma once

#include "campaign/client/records/OrbiqCampaignShowcaseData.h"
#include "campaign/presentation/widgets/OrbiqPooledUIList.h"

namespace Platform {
class Label;
}

namespace VantrixOrbiqSDK {

class OrbiqImageViewBase;

class OrbiqCampaignShowcaseItemBase : public OrbiqUIListItem<ShowcasePtr> {};

class OrbiqCampaignShowcaseItem : public OrbiqCampaignShowcaseItemBase {
public:
    static void Describe(Type<OrbiqCampaignShowcaseItem>& type);

    void Configure(int index, const ShowcasePtr& data) override;
    void Release() override;

private:
    Handle<OrbiqImageViewBase> _imageView;
    Handle<Label> _campaignNameText;
};

/// Marks every campaign that it lists as seen.
class OrbiqCampaignShowcaseList : public OrbiqPooledUIList<OrbiqCampaignShowcaseItem, ShowcasePtr> {
public:
    void Configure(const ShowcaseList& data) override;
};

/// With one write of the file, or none for an empty showcase.
void MarkShowcaseAsSeen(const ShowcaseList& campaignShowcase);

} // namespace VantrixOrbiqSDK
