/*
 * Keeps the position in the campaign list and pushes each change to the position indicator and the
 * popup content. Button handlers are attached in Created, while the swipe handler is added in
 * Configure and removed in Release, so those two calls have to come in pairs. A swipe does not
 * change the index itself but is passed on together with the objects of the two buttons.
 */
#include "campaign/presentation/popups/OrbiqCampaignPromotionPopupBrowser.h"

#include "campaign/presentation/Presentation.h"
#include "campaign/presentation/popups/OrbiqCampaignPromotionPopup.h"
#include "campaign/presentation/widgets/OrbiqButton.h"
#include "campaign/presentation/widgets/OrbiqPositionIndicatorList.h"

namespace VantrixOrbiqSDK {

void OrbiqCampaignPromotionPopupBrowser::Describe(Type<OrbiqCampaignPromotionPopupBrowser>& type)
{
    type.Field("_previousButton", &OrbiqCampaignPromotionPopupBrowser::_previousButton);
    type.Field("_nextButton", &OrbiqCampaignPromotionPopupBrowser::_nextButton);
    type.Field("_positionIndicatorList", &OrbiqCampaignPromotionPopupBrowser::_positionIndicatorList);
    type.Field("_swipeDetector", &OrbiqCampaignPromotionPopupBrowser::_swipeDetector);
}

void OrbiqCampaignPromotionPopupBrowser::Created()
{
    SetupButton(_previousButton, {this, &OrbiqCampaignPromotionPopupBrowser::OnBrowseToPrevious});
    SetupButton(_nextButton, {this, &OrbiqCampaignPromotionPopupBrowser::OnBrowseToNext});
}

void OrbiqCampaignPromotionPopupBrowser::Configure(Handle<OrbiqCampaignPromotionPopupContent> popupContent,
                                                   const CampaignList& campaigns, int startingCampaignIndex)
{
    // Without the Release, the swipe handler of the earlier call would still be attached when this
    // one adds its own.
    if (_configured) {
        Log::Warning("Called Configure without having called Release since the last Configure call.");
        Release();
    }
    _popupContent = popupContent;
    _campaignCount = static_cast<int>(campaigns.size());
    // Stored and shown on the indicator, but SetCampaign is not called here, so showing the
    // starting campaign is left to the content.
    _campaignIndex = startingCampaignIndex;
    if (_positionIndicatorList)
        _positionIndicatorList->Configure(_campaignIndex, _campaignCount);
    SetActive(_positionIndicatorList, _campaignCount > 1);
    if (_swipeDetector)
        _swipeDetector->OnGestureDetected.Add(this, &OrbiqCampaignPromotionPopupBrowser::OnGestureDetected);
    UpdateButtons();
    _configured = true;
}

void OrbiqCampaignPromotionPopupBrowser::Release()
{
    ReleaseView(_positionIndicatorList);
    if (_swipeDetector)
        _swipeDetector->OnGestureDetected.RemoveAll(this);
    // The content handle, the count and the index keep their old values; the next Configure
    // overwrites all three.
    _configured = false;
}

void OrbiqCampaignPromotionPopupBrowser::UpdateButtons()
{
    SetActive(_previousButton, _campaignCount > 1);
    SetActive(_nextButton, _campaignCount > 1);
}

void OrbiqCampaignPromotionPopupBrowser::SetCampaignIndex(int campaignIndex)
{
    _campaignIndex = campaignIndex;
    if (_positionIndicatorList)
        _positionIndicatorList->SetCurrentPosition(campaignIndex);
    // Comes last, so the stored index and the indicator already match when the content changes.
    // Configure must have supplied the content by now.
    _popupContent->SetCampaign(campaignIndex);
}

void OrbiqCampaignPromotionPopupBrowser::OnGestureDetected(const OrbiqGesture& gesture)
{
    // Either button may be unset, and then goes in as nullptr instead of being dereferenced.
    const auto objectOf = [](Handle<OrbiqButton> button) { return button ? &button->Owner() : nullptr; };
    if (_campaignCount > 1)
        PressBrowsingButton(gesture, objectOf(_previousButton), objectOf(_nextButton));
}

} // namespace VantrixOrbiqSDK
