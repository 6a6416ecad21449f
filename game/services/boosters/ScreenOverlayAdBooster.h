#pragma once

#include "engine/ui/screens/ScreenBase.h"
#include "game/services/ads/ProjectAdFacade.h"

namespace Platform {
class Label;
}

namespace Velmor {

class AdBooster;

/// Shows what is left of both boosts, and offers a video for each.
class ScreenOverlayAdBooster : public ScreenBaseT<ScreenOverlayAdBooster> {
public:
    static constexpr float UPDATE_FREQ = 1;

    static void Describe(Type<ScreenOverlayAdBooster>& type);

    void OnIncomeRVClicked();
    void OnResearchRVClicked();
    void OnCloseClicked() { EndFlow(); }
    void OnWatchIncomeAdComplete(bool giveReward);
    void OnWatchResearchAdComplete(bool giveReward);

private:
    void OnShowScreen() override;
    void Tick() override;

    void WatchAd(GameDefines::EAdPlacementIDs placement, Callback<bool> onComplete);
    void OnWatchAdComplete(Handle<AdBooster> booster, bool giveReward);
    void RefreshBars();

    Handle<SceneObject> _imgIncomeBar;
    Handle<SceneObject> _imgResearchBar;
    Handle<Label> _txtIncomeExpiry;
    Handle<Label> _txtResearchExpiry;
    Handle<SceneObject> _incomeTrack;   ///< what the bar fills; none, or shown only while the boost runs
    Handle<SceneObject> _researchTrack; ///< likewise

    bool _isWatchingAd = false;
    float _updateTimer = 0;
};

} // namespace Velmor
