#pragma once

#include "game/services/ads/ProjectAdFacade.h"

namespace BrellowEngine {
class ProjectButton;
} // namespace BrellowEngine

/// What the overlays share that offer a reward for a video.
namespace Velmor::VideoOffer {

/// Shows one of the three: the video's button, the notice that there is no video, or the button that needs none.
void UpdateButtons(EAdPlacementIDs placement, bool isWatchingAd, Handle<ProjectButton> adBtn,
                   Handle<SceneObject> adsNotReady, Handle<SceneObject> noAdsBtn);

/// False when the player never got to see a video, even if the facade says so through its callback. `onContinue` is
/// then not called, so its "no" always means a video that was broken off.
bool TryShow(EAdPlacementIDs placement, Callback<bool> onContinue);

} // namespace Velmor::VideoOffer
