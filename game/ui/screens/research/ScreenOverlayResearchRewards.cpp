/*
 * Decides how the reward overlay opens and answers its buttons, while the giving itself runs in
 * the GiveRewards routine. A caller first records a source through one of the static functions. On
 * showing, such a source goes straight to the giving, as does a research lesson, whereas a dive
 * first offers to multiply its rewards for a video. BeginRewards leads from that offer to the
 * giving, and its IsChoosing test keeps a second press or a late ad result from starting another
 * routine.
 */
#include "game/ui/screens/research/ScreenOverlayResearchRewards.h"

#include "engine/ui/widgets/ProjectButton.h"
#include "game/park/areas/data/AreaItemData.h"
#include "game/park/camera/CameraController.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/ParkManager.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/screens/VideoOffer.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Text.h"
#include "platform/render/ParticleSystem.h"
#include "services/haptics/HapticManager.h"

namespace Velmor {

using Widgets::Show;

void ScreenOverlayResearchRewards::Describe(Type<ScreenOverlayResearchRewards>& type)
{
    using Self = ScreenOverlayResearchRewards;
    type.Base<ScreenBase>();
    type.Field("_content", &Self::_content);
    type.Field("_knockback", &Self::_knockback);
    type.Field("_multiplyRewardsPanel", &Self::_multiplyRewardsPanel);
    type.Field("_multiplyRewardsText", &Self::_multiplyRewardsText);
    type.Field("_multiplyRewardsTextNoAds", &Self::_multiplyRewardsTextNoAds);
    type.Field("_multiplyRewardsBtn", &Self::_multiplyRewardsBtn);
    type.Field("_adsNotReady", &Self::_adsNotReady);
    type.Field("_noAdsBtn", &Self::_noAdsBtn);
    type.Field("_giveRewardsPanel", &Self::_giveRewardsPanel);
    type.Field("_nextButton", &Self::_nextButton);
    type.Field("_rewardPfx", &Self::_rewardPfx);
    type.Field("_researchReward", &Self::_researchReward);
    type.Field("_researchAnimation", &Self::_researchAnimation);
    type.Field("_raysResearch", &Self::_raysResearch);
    type.Field("_rewardImg", &Self::_rewardImg);
    type.Field("_rewardImgSmall", &Self::_rewardImgSmall);
    type.Field("_rewardText", &Self::_rewardText);
    type.Field("_areaNameText", &Self::_areaNameText);
    type.Field("_levelText", &Self::_levelText);
    type.Field("_progressText", &Self::_progressText);
    type.Field("_progressBar", &Self::_progressBar);
    type.Field("_newText", &Self::_newText);
    type.Field("_levelUpPfx", &Self::_levelUpPfx);
    type.Field("_currencyReward", &Self::_currencyReward);
    type.Field("_currencyAnimation", &Self::_currencyAnimation);
    type.Field("_raysCurrency", &Self::_raysCurrency);
    type.Field("_currencyRewardImg", &Self::_currencyRewardImg);
    type.Field("_currencyText", &Self::_currencyText);
    type.Field("_moneyRewardIcon", &Self::_moneyRewardIcon);
    type.Field("_gemRewardIcon", &Self::_gemRewardIcon);
    type.Method("BtnOnMultiplyRewards", &Self::BtnOnMultiplyRewards);
    type.Method("BtnOnMultiplyRewardsNoThanks", &Self::BtnOnMultiplyRewardsNoThanks);
    type.Method("BtnOnRewardsNext", &Self::BtnOnRewardsNext);
}

// Only records the source. Nothing is given until the overlay is shown and GiveRewards reads the
// flag.
void ScreenOverlayResearchRewards::OnGiveDailyRewardResearchPoints(int numPoints)
{
    _numResearchPointsFromDailyReward = numPoints;
    _isGivingDailyRewardResearchPoints = true;
}

void ScreenOverlayResearchRewards::OnGiveDailyRewardNewDiscovery(Handle<AreaItemData> newFishReward)
{
    _newFishReward = newFishReward;
    _isGivingDailyRewardNewDiscovery = true;
}

void ScreenOverlayResearchRewards::OnGiveShopResearchPoints(Handle<AreaItemData> shopItem, int xp)
{
    _shopItem = shopItem;
    // EndRewards leaves this count as it is. That has no effect, since PointsPerCreature reads it
    // only while the shop flag is set.
    _numResearchPointsFromShop = xp;
    _isGivingShopResearchPoints = true;
}

void ScreenOverlayResearchRewards::Created()
{
    Overlay::Created();
    // GiveRewards does not hide this effect, so it has to start hidden. GiveResearchPoints shows
    // it on a level-up and hides it again.
    Show(_levelUpPfx, false);
}

void ScreenOverlayResearchRewards::OnRegisterScreen()
{
    Overlay::OnRegisterScreen();
    // Written once at registration, into both variants of the label, and not refreshed on later
    // showings.
    const std::string multiplier = Text::From(GameData::_pResearchData()->_rewardAdMultiplier);
    for (const Handle<Label>& label : {_multiplyRewardsText, _multiplyRewardsTextNoAds})
        Widgets::SetText(label, Widgets::Phrase(LOCAL_MUTLIPLY_REWARDS, "{A}", multiplier));
}

void ScreenOverlayResearchRewards::OnShowOverlay()
{
    // The overlay is shown again and again, so the choice and the ad flag of the previous showing
    // are dropped first.
    _isMultiplyRewards = false;
    _isWatchingAd = false;
    Show(_knockback, _isGivingShopResearchPoints);
    VideoOffer::UpdateButtons(EAdPlacementIDs::MULTIPLY_REWARDS, false, _multiplyRewardsBtn, _adsNotReady, _noAdsBtn);

    // Matches the branches of GiveRewards: every source with a branch of its own there skips the
    // offer, since only a dive reads _isMultiplyRewards. A new source has to be added in both
    // places.
    const bool isFixedReward = IsResearchLesson() || _isGivingDailyRewardResearchPoints ||
                               _isGivingDailyRewardNewDiscovery || _isGivingShopResearchPoints;
    SwitchState(isFixedReward ? EState::GIVE_REWARDS : EState::MULTIPLY_REWARD_PANEL);
}

bool ScreenOverlayResearchRewards::IsResearchLesson()
{
    return FtueController::_pActiveModuleType() == FtueModuleBase::EModuleType::RESEARCH;
}

// Every switch to GIVE_REWARDS starts a routine, so it must happen once per showing. The panels
// are set before that, because the routine then changes the widgets itself.
void ScreenOverlayResearchRewards::SwitchState(EState state)
{
    _state = state;
    Show(_multiplyRewardsPanel, state == EState::MULTIPLY_REWARD_PANEL);
    Show(_giveRewardsPanel, state == EState::GIVE_REWARDS);
    Show(_content, true);
    if (state == EState::GIVE_REWARDS)
        StartRoutine(GiveRewards());
}

void ScreenOverlayResearchRewards::Tick()
{
    Overlay::Tick();
    // Scaled by the frame time: 100 degrees a second over 0.02 seconds turn the rays by 2 degrees.
    // Normalising each result keeps rounding errors from building up in the rotation.
    const Quat turn = Math::Euler(0, 0, RAYS_SPIN_SPEED * Clock::DeltaTime());
    for (const Handle<SceneObject>& rays : {_raysResearch, _raysCurrency}) {
        if (rays)
            rays->SetLocalRotation(glm::normalize(rays->LocalRotation() * turn));
    }
    // Repeated every frame, because an ad can become ready or unavailable while the offer is open.
    VideoOffer::UpdateButtons(EAdPlacementIDs::MULTIPLY_REWARDS, _isWatchingAd, _multiplyRewardsBtn, _adsNotReady,
                              _noAdsBtn);
}

// True only while the offer is up. Presses and ad results are checked against it, as they can
// arrive after the choice is made or the overlay has closed.
bool ScreenOverlayResearchRewards::IsChoosing() const
{
    return IsOpen() && _state == EState::MULTIPLY_REWARD_PANEL;
}

void ScreenOverlayResearchRewards::BeginRewards(bool isMultiplied)
{
    if (!IsChoosing())
        return;
    _isMultiplyRewards = isMultiplied;
    SwitchState(EState::GIVE_REWARDS);
}

void ScreenOverlayResearchRewards::BtnOnMultiplyRewards()
{
    // Once ads are removed, the multiplied rewards come without a video.
    if (ProjectAdFacade::IsAdsRemoved())
        return BeginRewards(true);
    // The exchange sets the flag and returns its old value, so the first press passes and another
    // one during the video stops here. IsChoosing is tested first, so that a press outside the
    // offer leaves the flag untouched.
    if (!IsChoosing() || std::exchange(_isWatchingAd, true))
        return;

    const auto onContinue = [this](bool giveReward) {
        if (giveReward)
            BeginRewards(true);
        else if (IsChoosing())
            Close();
    };
    // If the video cannot be shown, the dive's rewards are given unmultiplied.
    if (!VideoOffer::TryShow(EAdPlacementIDs::MULTIPLY_REWARDS, {this, onContinue})) {
        Log::Error("[ScreenOverlayResearchRewards]  BtnOnWatchAdPressed: Failed to show ad");
        BeginRewards(false);
    }
}

void ScreenOverlayResearchRewards::BtnOnMultiplyRewardsNoThanks()
{
    BeginRewards(false);
}

void ScreenOverlayResearchRewards::OnInterstitialResult()
{
    // GiveSubRewards pauses the clock as well, but the ad may report its result after that line
    // has run.
    ParkManager::PauseTime(false);
}

void ScreenOverlayResearchRewards::PlayPfx()
{
    HapticManager::DoHaptic(eHapticType::MEDIUM_IMPACT);
    CameraController::ShakeCamera(1.5f, 0.25f, 5);
    if (_rewardPfx)
        _rewardPfx->Play();
}

void ScreenOverlayResearchRewards::SetLevelText(int level)
{
    // The size tag draws the number half as large again as the prefix.
    Widgets::SetText(_levelText, Text::Format("{0} <size=150%>{1}</size>", Localise(LOCAL_LEVEL_PREFIX), level));
}

void ScreenOverlayResearchRewards::SetPointsText(int points, int needed)
{
    Widgets::SetText(_progressText, fmt::format("{}/{}", points, needed));
}

} // namespace Velmor
