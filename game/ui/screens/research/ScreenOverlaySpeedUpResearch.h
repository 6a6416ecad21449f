#pragma once

#include "game/ui/screens/Overlay.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace BrellowEngine {
class ProjectButton;
} // namespace BrellowEngine

namespace Velmor {

/// Shows the running dive, which a video shortens and gems end. It closes when the dive is over.
class ScreenOverlaySpeedUpResearch : public Overlay<ScreenOverlaySpeedUpResearch> {
public:
    static void Describe(Type<ScreenOverlaySpeedUpResearch>& type);

    void BtnOnWatchAd();
    void BtnOnFinishBtn();
    void BtnOnFtueBtn();
    void BtnOnClose() { Close(); }

    /// Puts the tutorial's free finish in place of the one for gems.
    void ToggleFtueBtn(bool isActive);
    Handle<ProjectButton> _pFtueBtn() const { return _ftueBtn; }

private:
    void OnRegisterScreen() override;
    void OnShowOverlay() override;
    void Tick() override;
    void UpdateButtons();
    void UpdateProgress();
    void OnAdComplete(bool success);

    Handle<Label> _timeText;
    Handle<Slider> _progressBar;
    Handle<ProjectButton> _adBtn;
    Handle<ProjectButton> _finishBtn;
    Handle<ProjectButton> _ftueBtn;
    Handle<Label> _adBtnText;
    Handle<Label> _noAdBtnText;
    Handle<Label> _finishBtnText;
    Handle<SceneObject> _adsNotReady;
    Handle<SceneObject> _noAdsBtn;

    double _gemCost = 0;
    bool _canFinishNow = false;
    bool _isWatchingAd = false;
};

} // namespace Velmor
