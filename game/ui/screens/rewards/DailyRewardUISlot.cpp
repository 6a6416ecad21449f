/*
 * Draws one day of the reward calendar and passes its press on. Setup fills a slot from a reward,
 * ShowState switches the parts that depend on claiming, and OnClaimed moves the slot to its
 * claimed look. The slot pays nothing: a press goes to ScreenOverlayDailyRewards, which claims
 * through the manager and then calls OnClaimed.
 */
#include "game/ui/screens/rewards/DailyRewardUISlot.h"

#include "engine/ui/widgets/ProjectButton.h"
#include "game/progression/daily/DailyRewardManager.h"
#include "game/ui/screens/WidgetMotion.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"
#include "game/ui/screens/rewards/ScreenOverlayDailyRewards.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Text.h"

namespace Velmor {

using Widgets::Phrase;
using Widgets::Show;

namespace {

// The first match wins, in the order fish, gems, income, research. A reward of 5 gems and 10
// research points mentions just the gems, and one with none of these gives an empty text.
std::string RewardText(const DailyReward& reward)
{
    if (reward._newFishDiscovery)
        return ScreenBase::Localise(DailyRewardUISlot::LOCALISED_FISH);
    if (reward._gems > 0)
        return Phrase(DailyRewardUISlot::LOCALISED_GEMS, "{X}", Text::From(reward._gems));
    if (reward._numHoursIncome > 0)
        return Phrase(DailyRewardUISlot::LOCALISED_CASH, "{X}", Text::From(reward._numHoursIncome));
    if (reward._researchPoints > 0)
        return Phrase(DailyRewardUISlot::LOCALISED_RESEARCH, "{X}", Text::From(reward._researchPoints));
    return {};
}

} // namespace

void DailyRewardUISlot::Describe(Type<DailyRewardUISlot>& type)
{
    type.Field("_unclaimedHighlight", &DailyRewardUISlot::_unclaimedHighlight);
    type.Field("_unClaimedBg", &DailyRewardUISlot::_unClaimedBg);
    type.Field("_claimedBg", &DailyRewardUISlot::_claimedBg);
    type.Field("_tick", &DailyRewardUISlot::_tick);
    type.Field("_questionMark", &DailyRewardUISlot::_questionMark);
    type.Field("_icon", &DailyRewardUISlot::_icon);
    type.Field("_dayText", &DailyRewardUISlot::_dayText);
    type.Field("_rewardText", &DailyRewardUISlot::_rewardText);
    type.Field("_claimAnimation", &DailyRewardUISlot::_claimAnimation);
    type.Field("_uiShiny", &DailyRewardUISlot::_uiShiny);
    type.Field("_btn", &DailyRewardUISlot::_btn);
    type.Method("OnPressed", &DailyRewardUISlot::OnPressed);
}

// The reward is dereferenced unchecked, so the caller must pass a real one. Slots are reused from
// a pool, so both outcomes of each state are written, not just the changes.
void DailyRewardUISlot::Setup(Handle<DailyReward> reward, int dayIndex, bool isClaimed)
{
    const Handle<DailyRewardManager> manager = DailyRewardManager::_pInstance();
    const bool isToday = manager && manager->_pCurrentRewardIndex() == dayIndex;

    // Days count from zero in code and from one on screen: index 0 reads as day 1.
    Widgets::SetText(_dayText, Phrase(LOCALISED_DAY, "{X}", Text::From(dayIndex + 1)));
    Widgets::SetText(_rewardText, RewardText(*reward));
    SetIconMask(reward->_newFishDiscovery);
    Widgets::SetSprite(_icon, reward->_icon);
    Show(_questionMark, !isClaimed && reward->_newFishDiscovery);
    // Today's slot stops being claimable once it is claimed, which also turns off its highlight
    // and button.
    ShowState(isClaimed, isToday && !isClaimed);
}

void DailyRewardUISlot::ShowState(bool isClaimed, bool isClaimable)
{
    Show(_tick, isClaimed);
    Show(_claimedBg, isClaimed);
    Show(_unClaimedBg, !isClaimed);
    Show(_unclaimedHighlight, isClaimable);
    Show(_uiShiny, isClaimable);
    if (_btn)
        _btn->SetEnabled(isClaimable);
}

void DailyRewardUISlot::SetIconMask(bool isMasked)
{
    if (_icon)
        _icon->SetSilhouette(isMasked ? 1 : 0);
}

void DailyRewardUISlot::OnClaimed()
{
    ShowState(true, false);
    Show(_questionMark, false);
    Widgets::Replay(_claimAnimation);
}

void DailyRewardUISlot::OnPressed()
{
    // No day is passed on, as the overlay claims the manager's current one. ShowState enables just
    // that day's button.
    if (const Handle<ScreenOverlayDailyRewards> overlay = ScreenOverlayDailyRewards::_pInstance())
        overlay->OnBtnClaim();
}

} // namespace Velmor
