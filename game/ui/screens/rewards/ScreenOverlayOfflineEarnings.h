#pragma once

#include "game/ui/screens/Overlay.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace BrellowEngine {
class ProjectButton;
} // namespace BrellowEngine

namespace Velmor {

/// Hands over what the park earned while the player was away: as it is, or multiplied for a video.
class ScreenOverlayOfflineEarnings : public Overlay<ScreenOverlayOfflineEarnings> {
public:
    enum class EPanel { EARNINGS, COLLECT };

    static constexpr const char* LOCAL_OFFLINE_TIME = "OFFLINE_TIME";
    static constexpr const char* LOCAL_BTN_COLLECT = "BTN_COLLECT";
    static constexpr const char* LOCAL_MAX_OFFLINE_TIME = "MAX_OFFLINE_TIME";

    static void Describe(Type<ScreenOverlayOfflineEarnings>& type);

    // A press pays and a click closes.
    void BtnOnCloseDown();
    void BtnOnClosePressed();
    void BtnOnWatchAdPressed();
    void BtnOnCollectDown();
    void BtnOnCollectPressed();

private:
    void OnShowOverlay() override;
    void Tick() override;
    void ShowPanel(EPanel panel);
    void FillEarningsPanel();
    void FillCollectPanel();
    /// Pays what the active panel promises, less what this showing has paid.
    void PayWhatIsOwed();
    void PayAndClose();

    Handle<SceneObject> _earningsPanel;
    Handle<Label> _offlineEarningsText;
    Handle<Label> _offlineTimeText;
    Handle<Label> _maxOfflineTimeText;
    Handle<Label> _progressBarMaxText;
    Handle<Slider> _progressBar;
    Handle<Label> _adBtnText;
    Handle<Box> _earningsPanelRect;
    Handle<Box> _multiplyEarningsPanelRect;
    Handle<ProjectButton> _adBtn;
    Handle<SceneObject> _noAdBtn;
    Handle<SceneObject> _adsNotReady;

    Handle<SceneObject> _collectPanel;
    /// Its text holds {A} for the multiplier.
    Handle<Label> _collectDescText;
    Handle<Label> _collectEarningsNowText;
    Handle<Label> _collectEarningsPrevText;
    Handle<Box> _collectEarningsPanelRect;
    Handle<Box> _collectBtnRect;
    Handle<SceneObject> _cashExplosionStartPoint;

    EPanel _activePanel = EPanel::EARNINGS;
    double _offlineEarnings = 0;
    double _offlineEarningsMultiplied = 0;
    bool _isWatchingAd = false;
};

} // namespace Velmor
