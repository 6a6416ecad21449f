/*
 * Declares the overlay that hands out research rewards. Its static part records where the rewards
 * come from before the overlay is shown. The instance then moves from the offer to the giving, or
 * starts there, and runs the routines, which take turns on one set of widgets. Button presses and
 * the end of a cutscene reach the waiting routines through flags.
 */
#pragma once

#include "game/progression/research/ResearchData.h"
#include "game/ui/screens/Overlay.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Platform {
class ClipPlayer;
class ParticleSystem;
} // namespace Platform

namespace BrellowEngine {
class ProjectButton;
} // namespace BrellowEngine

namespace Velmor {

class AreaItemData;

/// Presents and gives, one after another, what a dive, a daily reward or a shop offer brings. Unless one of the
/// `OnGive` functions was called before it is shown, the rewards are a dive's.
class ScreenOverlayResearchRewards : public Overlay<ScreenOverlayResearchRewards> {
public:
    // A dive opens in the first state and a fixed reward in the second. Nothing leads back from
    // GIVE_REWARDS until the overlay is shown again.
    enum class EState { MULTIPLY_REWARD_PANEL, GIVE_REWARDS };

    /// Degrees a second.
    static constexpr float RAYS_SPIN_SPEED = 100;
    static constexpr const char* LOCAL_LEVEL_PREFIX = "LEVEL_PREFIX";
    static constexpr const char* LOCAL_MUTLIPLY_REWARDS = "BTN_REWARDS";

    static void Describe(Type<ScreenOverlayResearchRewards>& type);

    // Call these before showing the overlay. If more than one source is set, GiveRewards serves
    // only the first in its own order, which is new discovery, daily points, shop, and EndRewards
    // clears them all.
    static void OnGiveDailyRewardResearchPoints(int numPoints);
    static void OnGiveDailyRewardNewDiscovery(Handle<AreaItemData> newFishReward);
    static void OnGiveShopResearchPoints(Handle<AreaItemData> shopItem, int xp);

    void BtnOnMultiplyRewards();
    void BtnOnMultiplyRewardsNoThanks();
    // Only raises a flag. WaitForNextBtnPress clears it before each wait, so a press at another
    // time is forgotten.
    void BtnOnRewardsNext() { _isNextPressed = true; }

private:
    void Created() override;
    void OnRegisterScreen() override;
    void OnShowOverlay() override;
    void Tick() override;

    void SwitchState(EState state);
    bool IsChoosing() const;
    void BeginRewards(bool isMultiplied);
    static bool IsResearchLesson();
    static void OnInterstitialResult();
    void PlayPfx();
    void SetLevelText(int level);
    void SetPointsText(int points, int needed);

    Routine GiveRewards();
    Routine GiveFtueRewards();
    Routine GiveDailyRewardResearchPoints();
    Routine GiveSubRewards();
    Routine GiveCurrencyReward(ResearchData::CurrencyReward currencyReward);
    Routine GiveItemReward(Handle<AreaItemData> itemData);
    // The routines take their ids by value, as a coroutine keeps its own copy of such a parameter,
    // while a reference could dangle after a suspension.
    Routine GiveNewDiscovery(std::string id);
    Routine DropCreature(std::string id);
    Routine GiveResearchPoints(std::string id, int currentLevel, bool isFirst, bool isLast);
    Routine WaitForNextBtnPress();
    void ShowCreature(const AreaItemData& itemData);
    static int PointsPerCreature();
    void OnCutsceneComplete();
    void EndRewards();

    // Static, so that a source can be recorded without an instance. The flags hold from that call
    // until EndRewards.
    inline static int _numResearchPointsFromDailyReward = 0;
    inline static bool _isGivingDailyRewardResearchPoints = false;
    inline static Handle<AreaItemData> _newFishReward;
    inline static bool _isGivingDailyRewardNewDiscovery = false;
    inline static Handle<AreaItemData> _shopItem;
    inline static int _numResearchPointsFromShop = 0;
    inline static bool _isGivingShopResearchPoints = false;

    Handle<SceneObject> _content;
    /// The backdrop that hides the shop.
    Handle<SceneObject> _knockback;

    Handle<SceneObject> _multiplyRewardsPanel;
    Handle<Label> _multiplyRewardsText;
    Handle<Label> _multiplyRewardsTextNoAds;
    Handle<ProjectButton> _multiplyRewardsBtn;
    Handle<SceneObject> _adsNotReady;
    Handle<SceneObject> _noAdsBtn;

    Handle<SceneObject> _giveRewardsPanel;
    Handle<SceneObject> _nextButton;
    Handle<ParticleSystem> _rewardPfx;

    // Shares the content area with _currencyReward, so whichever of the two is shown, the other is
    // hidden.
    Handle<SceneObject> _researchReward;
    Handle<ClipPlayer> _researchAnimation;
    Handle<SceneObject> _raysResearch;
    Handle<Image> _rewardImg;
    Handle<Image> _rewardImgSmall;
    Handle<Label> _rewardText;
    Handle<Label> _areaNameText;
    Handle<Label> _levelText;
    Handle<Label> _progressText;
    Handle<Slider> _progressBar;
    Handle<SceneObject> _newText;
    Handle<SceneObject> _levelUpPfx;

    Handle<SceneObject> _currencyReward;
    Handle<ClipPlayer> _currencyAnimation;
    Handle<SceneObject> _raysCurrency;
    Handle<Image> _currencyRewardImg;
    Handle<Label> _currencyText;
    Handle<Sprite> _moneyRewardIcon;
    Handle<Sprite> _gemRewardIcon;

    EState _state = EState::MULTIPLY_REWARD_PANEL;
    // Raised by the first press on the video button to block further ones, and lowered at the next
    // showing.
    bool _isWatchingAd = false;
    bool _isNextPressed = false;
    // Read only by GiveSubRewards, so it has no bearing on fixed rewards.
    bool _isMultiplyRewards = false;
    // Ends the wait in DropCreature, and later tells EndRewards whether a drop took place.
    bool _isCutsceneFinished = false;
    const Wait _waitOneSecond = Seconds(1);
    const Wait _waitHalfSecond = Seconds(0.5);
};

} // namespace Velmor
