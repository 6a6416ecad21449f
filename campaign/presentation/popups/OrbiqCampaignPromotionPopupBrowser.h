/*
 * Separates what a browser must offer, Configure and Release, from one implementation with two
 * buttons, a position indicator and a swipe detector. The browser is given a handle to the
 * content, and paging flows back through that content's SetCampaign.
 */
#pragma once

#include "campaign/client/records/OrbiqCampaign.h"
#include "campaign/presentation/widgets/OrbiqGestureDetector.h"

namespace VantrixOrbiqSDK {

class OrbiqButton;
class OrbiqCampaignPromotionPopupContent;
class OrbiqPositionIndicatorList;

class OrbiqCampaignPromotionPopupBrowserBase : public Component {
public:
    virtual void Configure(Handle<OrbiqCampaignPromotionPopupContent> popupContent, const CampaignList& campaigns,
                           int startingCampaignIndex) = 0;
    virtual void Release() = 0;
};

/// Pages round the promotion's campaigns, by button or by swipe. With one campaign it shows nothing.
class OrbiqCampaignPromotionPopupBrowser : public OrbiqCampaignPromotionPopupBrowserBase {
public:
    static void Describe(Type<OrbiqCampaignPromotionPopupBrowser>& type);

    void Configure(Handle<OrbiqCampaignPromotionPopupContent> popupContent, const CampaignList& campaigns,
                   int startingCampaignIndex) override;
    void Release() override;

protected:
    void Created() override;
    virtual void UpdateButtons();
    // Wraps at the start: of three campaigns, index 2 leads to 1, while index 0 is replaced by the
    // count, 3, and leads to 2.
    virtual void OnBrowseToPrevious() { SetCampaignIndex((_campaignIndex > 0 ? _campaignIndex : _campaignCount) - 1); }
    // Wraps at the end: of three campaigns, index 1 leads to 2, and from 2 the sum 3 is not below
    // the count, so it leads to 0.
    virtual void OnBrowseToNext() { SetCampaignIndex(_campaignIndex + 1 < _campaignCount ? _campaignIndex + 1 : 0); }
    virtual void SetCampaignIndex(int campaignIndex);
    virtual void OnGestureDetected(const OrbiqGesture& gesture);

private:
    Handle<OrbiqButton> _previousButton;
    Handle<OrbiqButton> _nextButton;
    Handle<OrbiqPositionIndicatorList> _positionIndicatorList;
    Handle<OrbiqGestureDetector> _swipeDetector;

    Handle<OrbiqCampaignPromotionPopupContent> _popupContent;
    // Taken from the list in Configure. The list itself is not kept, so a changed list needs a new
    // Configure.
    int _campaignCount = 0;
    int _campaignIndex = -1;
    bool _configured = false;
};

} // namespace VantrixOrbiqSDK
