#pragma once

#include "game/ui/screens/Overlay.h"
#include "platform/ui/Label.h"

namespace BrellowEngine {
class ProjectButton;
} // namespace BrellowEngine

namespace Velmor {

/// Offers a free dive, or a shorter one for a video. The park's clock stands still meanwhile.
class ScreenOverlayResearchSendSub : public Overlay<ScreenOverlayResearchSendSub> {
public:
    static void Describe(Type<ScreenOverlayResearchSendSub>& type);

    void BtnOnFreeDive();
    void BtnOnAdDive();
    void BtnOnClose();

    Handle<ProjectButton> _pDiveFreeBtn() const { return _diveFreeBtn; }

private:
    void OnInitialise() override;
    void OnShowOverlay() override;
    void OnExitScreen() override;
    void Tick() override;
    void OnAdDiveComplete(bool success);

    Handle<Label> _freeDiveTimeText;
    Handle<Label> _adDiveTimeText;
    Handle<ProjectButton> _diveFreeBtn;
    Handle<ProjectButton> _adBtn;
    Handle<SceneObject> _noAdsBtn;
    Handle<SceneObject> _adsNotReady;

    bool _isWatchingAd = false;
    /// By this overlay.
    bool _wasTimePaused = false;
};

} // namespace Velmor
