/*
 * Runs the reward flow as coroutines. GiveRewards picks one source, the source gives creatures or
 * currency one after another, and EndRewards clears the source flags, restarts the park's clock
 * and closes the overlay. Creatures pass through GiveItemReward, which for each point either
 * reveals a discovery or fills the progress bar. The steps share the same widgets, so each is
 * awaited to its end before the next begins. The static source flags have to stay set until
 * EndRewards, because steps deep in the flow still read them.
 */
#include "game/ui/screens/NumberFormat.h"
#include "game/ui/screens/WidgetMotion.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"
#include "game/ui/screens/research/ScreenOverlayResearchRewards.h"

#include "engine/ui/screens/ScreenHelper.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/creatures/CreatureBase.h"
#include "game/park/cutscenes/CutsceneManager.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/goals/GoalController.h"
#include "game/progression/research/ResearchManager.h"
#include "game/services/ads/ProjectAdFacade.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/hud/ScreenHud.h"
#include "game/ui/screens/Payout.h"
#include "game/ui/screens/shop/ScreenOverlayShop.h"
#include "platform/animation/VirtualCamera.h"
#include "platform/base/Random.h"

namespace Velmor {

using Widgets::SetText;
using Widgets::Show;

namespace {

constexpr float WHOOSH_DELAY = 0.25f;
/// Divided by where the bar is going, this is its speed.
constexpr float BAR_PACE = 0.75f;

// Compares a single draw with the running sum of the chances. With chances of 0.1 and 0.2, a draw
// of 0.05 gives the first entry, 0.25 the second and 0.6 none, in which case the caller turns to a
// creature.
std::optional<ResearchData::CurrencyReward> DrawCurrencyReward()
{
    const float draw = Random::Value();
    float chance = 0;
    for (const ResearchData::CurrencyReward& reward : GameData::_pResearchData()->_currencyRewards) {
        chance += reward._chance;
        if (draw < chance)
            return reward;
    }
    return std::nullopt;
}

// Turns a missing widget into a null object instead of dereferencing it.
Handle<SceneObject> ObjectOf(Handle<Component> widget)
{
    return widget ? &widget->Owner() : nullptr;
}

} // namespace

Routine ScreenOverlayResearchRewards::GiveRewards()
{
    ParkManager::PauseTime(false);
    // Stays false to the end if no creature is dropped, which is what EndRewards tests before it
    // brings back the HUD.
    _isCutsceneFinished = false;
    for (const Handle<SceneObject>& object : {_researchReward, _currencyReward, _nextButton})
        Show(object, false);

    // Each of these takes a frame at the least, so the flow never ends inside the call that shows it.
    if (IsResearchLesson())
        co_await GiveFtueRewards();
    else if (_isGivingDailyRewardNewDiscovery)
        co_await GiveItemReward(_newFishReward);
    else if (_isGivingDailyRewardResearchPoints)
        co_await GiveDailyRewardResearchPoints();
    else if (_isGivingShopResearchPoints)
        co_await GiveItemReward(_shopItem);
    else
        co_await GiveSubRewards();

    EndRewards();
}

void ScreenOverlayResearchRewards::EndRewards()
{
    // One step for the whole flow, however many rewards it gave.
    GoalController::UpdateAccumulativeTracking(EGoalAccumulate::RESEARCH, 1);

    // The drop put the HUD away. A dive and a daily reward bring it back themselves.
    if (const Handle<ScreenHud> hud = ScreenHud::_pInstance();
        hud && _isGivingShopResearchPoints && _isCutsceneFinished)
        hud->ShowMainContent();

    // Cleared only after the HUD check, which needs the shop flag. Being static, these outlive a
    // showing, and one left set would turn the next dive into a fixed reward.
    _isGivingDailyRewardResearchPoints = _isGivingDailyRewardNewDiscovery = _isGivingShopResearchPoints = false;
    _numResearchPointsFromDailyReward = 0;
    _newFishReward = _shopItem = {};
    ParkManager::UnPauseTime();
    Close();
}

Routine ScreenOverlayResearchRewards::GiveFtueRewards()
{
    // Held in a local, so that the loop owns its list across the suspensions inside
    // GiveItemReward.
    const std::vector<Handle<AreaItemData>> rewards = ResearchManager::_pInstance()->_pFtueRewards();
    for (const Handle<AreaItemData>& item : rewards)
        co_await GiveItemReward(item);
}

Routine ScreenOverlayResearchRewards::GiveDailyRewardResearchPoints()
{
    // Every point is a draw of its own. A failed draw uses up its turn but does not end the loop,
    // unlike in GiveSubRewards.
    for (int i = 0; i < _numResearchPointsFromDailyReward; ++i) {
        Handle<AreaItemData> item;
        if (ResearchManager::_pInstance()->TryGetReward(item, true))
            co_await GiveItemReward(item);
    }
}

Routine ScreenOverlayResearchRewards::GiveSubRewards()
{
    const Handle<ResearchData> data = GameData::_pResearchData();
    // The product is not rounded, so a fraction counts as one more reward: 3 rewards times 1.5
    // make 4.5, and i passes from 0 to 4, which is five.
    const float count = static_cast<float>(data->_numRewards) * (_isMultiplyRewards ? data->_rewardAdMultiplier : 1);
    bool hasGivenCurrency = false;

    for (int i = 0; count > static_cast<float>(i); ++i) {
        // A dive brings currency once at most, and none while the park earns nothing, as a money
        // reward is a multiple of the hourly earnings.
        const bool mayBeCurrency = !hasGivenCurrency && ParkManager::GetHourlyEarnings() > 0;
        Handle<AreaItemData> item;
        // Currency is tried first. Otherwise the turn falls to a creature, and the dive ends early
        // when none can be drawn.
        if (const auto currency = mayBeCurrency ? DrawCurrencyReward() : std::nullopt) {
            hasGivenCurrency = true;
            co_await GiveCurrencyReward(*currency);
        } else if (ResearchManager::_pInstance()->TryGetReward(item, false)) {
            co_await GiveItemReward(item);
        } else {
            co_return;
        }

        if (GameData::_pGlobalData()->_pHasInterstitials())
            ProjectAdFacade::CheckShowInterstitialAd(EAdPlacementIDs::INTERSTITIAL, &OnInterstitialResult);
        // Pauses the clock again after the possible ad, so that it stands still for the next
        // reward.
        ParkManager::PauseTime(false);
        co_await NextFrame();
    }
}

Routine ScreenOverlayResearchRewards::GiveCurrencyReward(ResearchData::CurrencyReward currencyReward)
{
    Show(_content, true);
    Show(_researchReward, false);
    Show(_currencyReward, true);
    Widgets::Replay(_currencyAnimation);
    Payout::PlaySound(GlobalDefines::AUDIO_GROUP_WHOOSH, WHOOSH_DELAY);
    if (!_currencyRewardImg)
        co_return;

    const bool isGems = currencyReward._currencyType == ECurrencyType::GEMS;
    double amount = currencyReward._gemAmount;
    // Gems are a fixed amount, while money is worth some game hours of the present income. At 200
    // an hour and 3 hours that is 600, before the boost adjusts it in place.
    if (!isGems) {
        amount = ParkManager::GetHourlyEarnings() * currencyReward._gameHoursIncome;
        ParkManager::ApplyEarningBoost(amount);
    }
    Show(_nextButton, false);
    _currencyRewardImg->SetSprite(isGems ? _gemRewardIcon : _moneyRewardIcon);
    SetText(_currencyText, Widgets::Amount(amount));
    PlayPfx();
    co_await _waitHalfSecond;
    co_await WaitForNextBtnPress();

    // The amount was settled before the wait, so the figure paid out is the one the player saw,
    // even if the earnings have changed meanwhile.
    ResearchManager::_pInstance()->OnRewardGranted();
    PayUpTo(currencyReward._currencyType, amount, ObjectOf(_currencyRewardImg));
}

// Tells GiveItemReward how many times to repeat for one creature. The first matching case wins, so
// the order counts. A dive gives one point plus the boost: a boost of 2 makes three.
int ScreenOverlayResearchRewards::PointsPerCreature()
{
    // The shop can be reached during some lessons, and what was paid for is owed in full.
    if (_isGivingShopResearchPoints)
        return _numResearchPointsFromShop;
    if (FtueController::_pIsFtueActive())
        return 1;
    // A daily reward of several points is already spread over separate draws, so each draw carries
    // just one.
    if (_isGivingDailyRewardResearchPoints || _isGivingDailyRewardNewDiscovery)
        return 1;
    return ResearchManager::_pResearchBoost() + 1;
}

// Swaps the currency panel for the creature panel and fills in what stays the same for all its
// points. Level, points and bar are left to GiveNewDiscovery and GiveResearchPoints.
void ScreenOverlayResearchRewards::ShowCreature(const AreaItemData& itemData)
{
    Show(_content, true);
    Show(_researchReward, true);
    Show(_currencyReward, false);
    Widgets::Replay(_researchAnimation);
    Payout::PlaySound(GlobalDefines::AUDIO_GROUP_WHOOSH, WHOOSH_DELAY);

    if (itemData._pIcon()) {
        Widgets::SetSprite(_rewardImg, itemData._pIcon());
        Widgets::SetSprite(_rewardImgSmall, itemData._pIcon());
    }
    SetText(_rewardText, itemData.GetNameText());
    if (const Handle<AreaItemBase> item = ParkManager::GetAreaItemById(itemData.ID); item && item->_pArea())
        SetText(_areaNameText, item->_pArea()->_pNameText());
}

Routine ScreenOverlayResearchRewards::GiveItemReward(Handle<AreaItemData> itemData)
{
    if (!itemData)
        co_return;
    ShowCreature(*itemData);

    const std::string id = itemData->ID;
    const int points = PointsPerCreature();
    // The level is read afresh for every point. If an undiscovered creature gets three, the first
    // discovers it at level 1 and the other two go to the bar.
    for (int point = 0; point < points; ++point) {
        Show(_nextButton, false);
        // DropCreature may have hidden the content during the previous point.
        Show(_content, true);
        if (const int level = ResearchManager::_pInstance()->GetResearchLevelById(id); level == 0)
            co_await GiveNewDiscovery(id);
        else
            co_await GiveResearchPoints(id, level, point == 0, point == points - 1);
        co_await NextFrame();
    }
}

// Grants the point and the level before showing anything, so the discovery does not depend on the
// presentation running to its end.
Routine ScreenOverlayResearchRewards::GiveNewDiscovery(std::string id)
{
    ResearchManager::_pInstance()->IncreaseResearchPoints(id);
    ResearchManager::_pInstance()->LevelUpResearch(id);

    Show(_newText, true);
    Widgets::SetProgress(_progressBar, 1);
    SetLevelText(1);
    SetPointsText(1, 1);
    PlayPfx();
    Payout::PlaySound(GlobalDefines::AUDIO_GROUP_LEVEL_UP);
    co_await _waitHalfSecond;
    co_await WaitForNextBtnPress();
    co_await DropCreature(id);
}

// Places the discovered creature in its area and holds the flow until its cutscene is over. With
// no unlocked area, or nothing spawned by the purchase, it returns at once and the research
// already granted remains.
Routine ScreenOverlayResearchRewards::DropCreature(std::string id)
{
    const Handle<AreaItemBase> item = ParkManager::GetAreaItemById(id);
    if (!item || !item->_pArea() || !item->_pArea()->_pIsUnlocked())
        co_return;
    item->Purchase();
    if (!item->_pSpawnedCreature())
        co_return;

    // The drop is watched in the park, so the shop and the backdrop are taken away here and put
    // back by OnCutsceneComplete.
    if (_isGivingShopResearchPoints) {
        ScreenHelper::EndScreenFlow(ScreenOverlayShop::_pInstance());
        Show(_knockback, false);
    }
    Show(_content, false);

    const Handle<VirtualCamera> camera = item->_pArea()->_pFocusCamera();
    const CutsceneParameters parameters{item->_pSpawnedCreature(), camera ? camera->Owner().Position() : Vec3()};
    // Has to be cleared before PlayCutscene, as the callback may run inside that call. Clearing it
    // afterwards would lose the signal, and the wait below would never end.
    _isCutsceneFinished = false;
    const bool isPlaying = static_cast<bool>(CutsceneManager::PlayCutscene(
        Cutscene::ECutscene::DROP_FISH, {this, &ScreenOverlayResearchRewards::OnCutsceneComplete}, parameters));
    // No cutscene started and no callback came, so the completion is run by hand to end the wait
    // and restore the shop.
    if (!isPlaying && !_isCutsceneFinished)
        OnCutsceneComplete();
    co_await Until([this] { return _isCutsceneFinished; });
}

void ScreenOverlayResearchRewards::OnCutsceneComplete()
{
    // Set ahead of the early return, since DropCreature waits for it whatever the source. Only a
    // shop flow goes on to reopen the shop.
    _isCutsceneFinished = true;
    const Handle<ScreenOverlayShop> shop = ScreenOverlayShop::_pInstance();
    if (!_isGivingShopResearchPoints || !shop)
        return;
    ScreenHelper::ShowScreen(shop, true);
    shop->SnapToTab(ShopTab::EShopTab::RESEARCH);
    Show(_knockback, true);
}

// Grants one point and moves the bar from the old count to the new. Only the first point plays the
// burst and only the last waits for the button, so several points run as one sequence.
Routine ScreenOverlayResearchRewards::GiveResearchPoints(std::string id, int currentLevel, bool isFirst, bool isLast)
{
    const Handle<ResearchManager> research = ResearchManager::_pInstance();
    // Read before the increase, because the animation starts from the old count.
    const int points = research->GetResearchPointsById(id);
    // At least 1, as it is a divisor below and the upper bound of a clamp whose lower bound is 1.
    const int needed = std::max(GameData::_pResearchData()->GetResearchPointsToLevelUp(currentLevel), 1);
    research->IncreaseResearchPoints(id);

    // With 3 points of 10 the bar goes from 0.3 to 0.4. Counts beyond the cost are held at 1.
    float bar = Math::Clamp01(static_cast<float>(points) / static_cast<float>(needed));
    const float target =
        std::clamp(static_cast<float>(points + 1), 1.f, static_cast<float>(needed)) / static_cast<float>(needed);
    Show(_newText, false);
    SetLevelText(currentLevel);
    SetPointsText(points, needed);
    Widgets::SetProgress(_progressBar, bar);
    if (isFirst)
        PlayPfx();
    co_await _waitOneSecond;

    Payout::PlaySound(GlobalDefines::AUDIO_GROUP_PROGRESS_BAR);
    // The loop ends on exact equality, so it relies on MoveTowards landing on the target itself.
    // The target is at least 1 / needed, so the division by it is never by zero.
    while (bar != target) {
        bar = Math::MoveTowards(bar, target, Clock::DeltaTime() * BAR_PACE / target);
        Widgets::SetProgress(_progressBar, bar);
        co_await NextFrame();
    }
    Payout::PlaySound(GlobalDefines::AUDIO_GROUP_POINTS);
    Widgets::Punch(ObjectOf(_progressBar), Vec3(0.25f), 0.25f, 2, 5);
    SetPointsText(points + 1, needed);

    // The point that reaches the cost raises the level: at 9 of 10, this one makes 10.
    if (points + 1 >= needed) {
        research->LevelUpResearch(id);
        Show(_levelUpPfx, true);
        SetLevelText(currentLevel + 1);
        Widgets::Punch(ObjectOf(_levelText), Vec3(1.2f), 0.5f, 2);
        Payout::PlaySound(GlobalDefines::AUDIO_GROUP_LEVEL_UP);
        co_await _waitOneSecond;
    }
    if (isLast)
        co_await WaitForNextBtnPress();
    Show(_levelUpPfx, false);
}

Routine ScreenOverlayResearchRewards::WaitForNextBtnPress()
{
    Show(_nextButton, true);
    // Cleared on entry, so a press made before the button appeared does not skip this wait.
    _isNextPressed = false;
    co_await Until([this] { return _isNextPressed; });
    Show(_nextButton, false);
}

} // namespace Velmor
