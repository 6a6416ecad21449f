/*
 * Pages through campaigns by button or gesture, and keeps the popup, the index and the position
 * indicators in step. Configure comes first and is paired with a Release. Paging ends in
 * BrowseToIndex, which has the popup show the campaign. With fewer than two campaigns the buttons
 * are off and gestures are ignored.
 */
#include "campaign/presentation/legacy/OrbiqPromoPopupBrowser.h"

#include "campaign/presentation/Presentation.h"
#include "campaign/presentation/legacy/OrbiqPromoPopup.h"
#include "campaign/presentation/widgets/OrbiqPositionIndicatorList.h"

namespace VantrixOrbiqSDK {

void OrbiqPromoPopupBrowser::BrowsingButtons::Describe(Type<BrowsingButtons>& type)
{
    type.Field("Previous", &OrbiqPromoPopupBrowser::BrowsingButtons::Previous);
    type.Field("Next", &OrbiqPromoPopupBrowser::BrowsingButtons::Next);
}

void OrbiqPromoPopupBrowser::Describe(Type<OrbiqPromoPopupBrowser>& type)
{
    type.Field("_gestureDetector", &OrbiqPromoPopupBrowser::_gestureDetector);
    type.Field("_browsingButtons", &OrbiqPromoPopupBrowser::_browsingButtons);
    type.Field("_positionIndicatorList", &OrbiqPromoPopupBrowser::_positionIndicatorList);
    type.Method("OnBrowseToPrevious", &OrbiqPromoPopupBrowser::OnBrowseToPrevious);
    type.Method("OnBrowseToNext", &OrbiqPromoPopupBrowser::OnBrowseToNext);
}

void OrbiqPromoPopupBrowser::Configure(Handle<OrbiqPromoPopup> promoPopup, const CampaignList& campaigns,
                                       int campaignIndex)
{
    // Without this Release, the earlier gesture listener would stay registered beside the one
    // added below.
    if (_configured) {
        Log::Warning("Called Configure without having called Release since the last Configure call.");
        Release();
    }
    _promoPopup = promoPopup;
    _campaigns = campaigns;
    _currentCampaignIndex = campaignIndex;
    SetBrowsingButtonsEnabled(Count() > 1);
    // One campaign needs no indicators, so it gives a count of 0, while three give 3.
    _positionIndicatorList->Configure(campaignIndex, Count() > 1 ? Count() : 0);
    _gestureDetector->OnGestureDetected.Add(this, &OrbiqPromoPopupBrowser::OnGestureDetected);
    _configured = true;
}

void OrbiqPromoPopupBrowser::Release()
{
    // The popup, the campaigns and the index are left as they are; the next Configure replaces
    // them.
    _positionIndicatorList->Release();
    _gestureDetector->OnGestureDetected.RemoveAll(this);
    _configured = false;
}

void OrbiqPromoPopupBrowser::BrowseToIndex(int index)
{
    // Comes first, so that an index refused by at() leaves the current index and the indicators
    // unchanged. True asks for the media as well, which still belongs to the previous campaign.
    _promoPopup->SetCampaignContent(_campaigns.at(static_cast<size_t>(index)), true);
    _currentCampaignIndex = index;
    _positionIndicatorList->SetCurrentPosition(index);
}

void OrbiqPromoPopupBrowser::SetBrowsingButtonsEnabled(bool enabled)
{
    SetActive(_browsingButtons.Previous, enabled);
    SetActive(_browsingButtons.Next, enabled);
}

void OrbiqPromoPopupBrowser::OnGestureDetected(const OrbiqGesture& gesture)
{
    // The listener is registered for a single campaign too, hence the test here.
    if (Count() > 1)
        PressBrowsingButton(gesture, _browsingButtons.Previous, _browsingButtons.Next);
}

} // namespace VantrixOrbiqSDK
