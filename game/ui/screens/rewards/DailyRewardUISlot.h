/*
 * Declares the calendar slot, a pooled component that ScreenOverlayDailyRewards sets up and later
 * tells of a claim.
 */
#pragma once

#include "engine/lifecycle/pools/PrefabPool.h"
#include "game/Prelude.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Platform {
class ClipPlayer;
} // namespace Platform

namespace BrellowEngine {
class ProjectButton;
} // namespace BrellowEngine

namespace Velmor {

class DailyReward;

/// One day of the calendar.
class DailyRewardUISlot : public Component, public PrefabPool::IPoolCallbacks {
public:
    // Text keys. The day, cash, gems and research phrases have "{X}" replaced by a number, while
    // the fish text is used as it is.
    static constexpr const char* LOCALISED_DAY = "DAILY_REWARDS_DAY";
    static constexpr const char* LOCALISED_CASH = "DAILY_REWARD_CASH";
    static constexpr const char* LOCALISED_FISH = "DAILY_REWARD_FISH_DISCOVERY";
    static constexpr const char* LOCALISED_GEMS = "DAILY_REWARD_GEMS";
    static constexpr const char* LOCALISED_RESEARCH = "DAILY_REWARD_RESEARCH";

    static void Describe(Type<DailyRewardUISlot>& type);

    // dayIndex counts from zero and is compared with the manager's current index, which must be
    // refreshed beforehand.
    void Setup(Handle<DailyReward> reward, int dayIndex, bool isClaimed);
    // Changes the look alone. The claim itself has to be made by the caller.
    void OnClaimed();
    void OnPressed();
    /// A masked icon is a silhouette.
    void SetIconMask(bool isMasked);

private:
    // The two flags should not both be true, as a claimed day cannot be claimed again.
    void ShowState(bool isClaimed, bool isClaimable);

    Handle<SceneObject> _unclaimedHighlight;
    Handle<SceneObject> _unClaimedBg;
    Handle<SceneObject> _claimedBg;
    Handle<SceneObject> _tick;
    Handle<SceneObject> _questionMark;
    Handle<Image> _icon;
    Handle<Label> _dayText;
    Handle<Label> _rewardText;
    Handle<ClipPlayer> _claimAnimation;
    Handle<SceneObject> _uiShiny;
    Handle<ProjectButton> _btn;
};

} // namespace Velmor
