/*
 * Walks a list of campaigns in a circle and tells the popup which one to show. The two OnBrowse
 * methods only work out the next index from the list that Configure supplied, and leave the change
 * itself to BrowseToIndex.
 */
#pragma once

#include "campaign/client/records/OrbiqCampaign.h"
#include "campaign/presentation/widgets/OrbiqGestureDetector.h"

namespace VantrixOrbiqSDK {

class OrbiqPositionIndicatorList;
class OrbiqPromoPopup;

/// Pages round the legacy promotion's campaigns. The layout binds its buttons.
class OrbiqPromoPopupBrowser : public Component {
public:
    struct BrowsingButtons {
        static void Describe(Type<BrowsingButtons>& type);

        Handle<SceneObject> Previous;
        Handle<SceneObject> Next;
    };

    static void Describe(Type<OrbiqPromoPopupBrowser>& type);

    virtual void Configure(Handle<OrbiqPromoPopup> promoPopup, const CampaignList& campaigns, int campaignIndex);
    virtual void Release();
    virtual void OnBrowseToPrevious()
    {
        // Wraps from the first campaign to the last: of 3 campaigns, index 2 leads to 1, and index
        // 0 to 3 - 1 = 2.
        BrowseToIndex((_currentCampaignIndex > 0 ? _currentCampaignIndex : Count()) - 1);
    }
    virtual void OnBrowseToNext()
    {
        // Wraps from the last campaign to the first: of 3 campaigns, index 1 leads to 2, and index
        // 2 to 0.
        BrowseToIndex(_currentCampaignIndex + 1 < Count() ? _currentCampaignIndex + 1 : 0);
    }

protected:
    virtual void BrowseToIndex(int index);
    virtual void SetBrowsingButtonsEnabled(bool enabled);
    virtual void OnGestureDetected(const OrbiqGesture& gesture);

private:
    int Count() const { return static_cast<int>(_campaigns.size()); }

    Handle<OrbiqGestureDetector> _gestureDetector;
    BrowsingButtons _browsingButtons;
    Handle<OrbiqPositionIndicatorList> _positionIndicatorList;

    Handle<OrbiqPromoPopup> _promoPopup;
    CampaignList _campaigns;
    int _currentCampaignIndex = -1;
    // True between Configure and Release, which lets Configure notice that a Release was left out.
    bool _configured = false;
};

} // namespace VantrixOrbiqSDK
