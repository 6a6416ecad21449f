/*
 * Declares the gauge game's overlay, its panels and the state of one showing. A showing starts on
 * GAUGE and reaches COLLECT directly or by way of SECOND_CHANCE, and it may close before that. The
 * scene parts are registered by name in Describe, while the fields from _activePanel on are set by
 * the code as the game runs.
 */
#pragma once

#include "game/ui/screens/Overlay.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {

class GullyRewardSegment;

/// The gull's game: the player stops an arrow that swings over a gauge, and wins the segment under it.
class ScreenOverlayGullyReward : public Overlay<ScreenOverlayGullyReward> {
public:
    enum class EPanel { GAUGE, COLLECT, SECOND_CHANCE };

    static constexpr float RAYCAST_DIST = 0.5f;
    // The save key for having seen this overlay. Under another key the stored flag would no longer
    // be found.
    static constexpr std::string_view SK_SEEN_POPUP = "sogr_sp";
    static constexpr const char* LOC_NODE_NORMAL = "GULLY_DESC";
    static constexpr const char* LOC_NODE_GOLDEN = "GULLY_GOLDEN_DESC";
    static constexpr const char* LOC_NODE_NORMAL_TITLE = "GULLY_TITLE_NORMAL";
    static constexpr const char* LOC_NODE_GOLDEN_TITLE = "GULLY_TITLE_GOLD";
    /// The segments, in order. The middle one holds a golden gull's gems.
    static constexpr std::array PRIZE_NAMES{"Black", "Orange", "Blue", "Green", "Blue", "Orange", "Black"};
    // Counted from zero: seven segments give 7 / 2 = 3, the fourth. It must match the index that
    // FillGauge hands to the segment.
    static constexpr int JACKPOT_SEGMENT = PRIZE_NAMES.size() / 2;

    static void Describe(Type<ScreenOverlayGullyReward>& type);

    /// Stops the arrow, or accepts the second chance.
    void BtnOnWatchAdPressed();
    void BtnNoThanksPressed();
    /// Pays, once in a showing.
    void BtnOnCollectDown();
    // Pays whatever is still owed, then closes.
    void BtnOnCollectPressed();

    /// The very first gull needs no video.
    bool _pShowAdButtons() const;

private:
    void OnRegisterScreen() override;
    void OnShowOverlay() override;
    void OnExitScreen() override;
    void Tick() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

    void ShowGull();
    void FillGauge();
    // Also starts what a panel needs, such as the swing, so panels should be changed through this
    // alone.
    void ShowPanel(EPanel panel);
    void StartSwing();
    void UpdateButtons();
    void ReadGauge();
    Routine RewardRoutine();
    Routine SecondChanceRoutine();
    void OfferVideo();
    void EndHighlight();

    Handle<SceneObject> _gaugePanel;
    Handle<SceneObject> _arrowRoot;
    /// The tip, from which the gauge is read.
    Handle<SceneObject> _arrow;
    // How far the arrow swings to either side of the middle, in degrees.
    int _gaugleAngleMax = 0;
    // Needs as many entries as the gull's reward list, in the order of the gauge.
    std::vector<Handle<GullyRewardSegment>> _rewardSegments;
    Handle<SceneObject> _pfxRect;
    Handle<Label> _btnRewardText;
    Handle<SceneObject> _rewardAmountText;
    Handle<Label> _claimedRewardText;
    Handle<SceneObject> _watchAdBtn;
    Handle<SceneObject> _watchNoAdBtn;
    Handle<SceneObject> _adsNotReady;
    Handle<SceneObject> _noThanks;

    Handle<SceneObject> _secondChancePanel;
    Handle<Label> _secondChanceAdBtnText;
    Handle<SceneObject> _secongChanceWatchAdBtn;
    Handle<SceneObject> _secondChanceWatchNoAdBtn;
    Handle<SceneObject> _adsNotReadySecondChance;

    Handle<SceneObject> _collectPanel;
    Handle<Label> _claimRewardAmountText;
    Handle<Box> _claimRewardAmountRect;
    Handle<SceneObject> _collectBtnRect;

    Handle<Label> _txtTitleOne;
    Handle<Label> _txtTitleTwo;
    Handle<Label> _txtDescription;
    Handle<Image> _imgMacOne;
    Handle<Image> _imgMacTwo;
    Handle<Sprite> _sprtMacNormal;
    Handle<Sprite> _spritMacGolden;
    Handle<SceneObject> _goGoldenPanel;
    Handle<SceneObject> _goGoldenPanelCollect;
    Handle<SceneObject> _goGoldenParticle;

    EPanel _activePanel = EPanel::GAUGE;
    // Money for each segment, already boosted, and worked out anew at each showing.
    std::vector<double> _rewards;
    // The prize at stake, in money. ReadGauge writes it while the arrow swings, and
    // SecondChanceRoutine replaces a blank.
    double _reward = 0;
    // The last segment the arrow pointed at, kept after the stop for the highlight.
    Handle<GullyRewardSegment> _segment;
    Tween _gaugeArrowTweener;
    // Set by an accepted press and cleared when the gauge or the second chance opens.
    bool _hasPressedWatchAdBtn = false;
    bool _isJackpotClaimed = false;
    bool _hasSeenPopupAtLeastOnce = false;
    // Read once as the overlay opens, so the look, the prizes and the jackpot agree throughout a
    // showing.
    bool _isGoldenGully = false;
};

} // namespace Velmor
