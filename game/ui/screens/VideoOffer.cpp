/*
 * Chooses the button for a video reward and starts the video, telling a refusal from a video
 * broken off.
 */
#include "game/ui/screens/VideoOffer.h"

#include "engine/ui/widgets/ProjectButton.h"
#include "game/ui/screens/WidgetShowing.h"

namespace Velmor::VideoOffer {

void UpdateButtons(EAdPlacementIDs placement, bool isWatchingAd, Handle<ProjectButton> adBtn,
                   Handle<SceneObject> adsNotReady, Handle<SceneObject> noAdsBtn)
{
    const bool needsVideo = !ProjectAdFacade::IsAdsRemoved();
    // While a video runs the buttons stay as they are, unless ads have been removed.
    if (needsVideo && isWatchingAd)
        return;
    const bool isReady = needsVideo && ProjectAdFacade::IsPlacementReady(placement);
    Widgets::Show(adBtn, isReady);
    Widgets::Show(adsNotReady, needsVideo && !isReady);
    Widgets::Show(noAdsBtn, !needsVideo);
}

bool TryShow(EAdPlacementIDs placement, Callback<bool> onContinue)
{
    struct Request {
        bool hasReturned = false;
        bool isRefused = false;
    };
    // Shared with the callback, which may run after this function has returned.
    const auto request = std::make_shared<Request>();
    const bool isStarted = ProjectAdFacade::ShowRewardVideo(placement, [request, onContinue](bool giveReward) {
        // A "no" that arrives during the call below is a refusal and is only noted; one that
        // arrives later reaches `onContinue`. A "yes" is passed on at either time.
        if (giveReward || request->hasReturned)
            onContinue(giveReward);
        else
            request->isRefused = true;
    });
    request->hasReturned = true;
    return isStarted && !request->isRefused;
}

} // namespace Velmor::VideoOffer
