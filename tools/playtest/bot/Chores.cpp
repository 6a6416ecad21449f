/*
 * Names the kinds of gain that are open to a player at this moment, without touching anything.
 * Waiting first deals with a park that is not ready and with a running lesson, then asks one
 * yes-or-no check for each kind. Checks on the park read its state alone, while those on the HUD
 * and its screens also ask Hands whether the button can be pressed. A full stand out of view
 * therefore counts, but a daily reward behind another screen does not.
 */
#include "tools/playtest/bot/Chores.h"

#include "game/park/areas/Area.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/areas/items/AreaItemMoneyGenerator.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/daily/DailyRewardManager.h"
#include "game/progression/investments/InvestmentManager.h"
#include "game/progression/research/ResearchManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/tutorial/FtueController.h"
#include "tools/playtest/bot/Hands.h"
#include "tools/playtest/bot/Shopping.h"

namespace Velmor::Playtest::Chores {
namespace {

// Visits locked areas too, so a check that needs an unlocked one must test for that itself.
bool IsAnyAreaSo(const std::function<bool(const Area&)>& isSo)
{
    return std::ranges::any_of(ParkManager::GetAllAreas(), [&](const Handle<Area>& area) { return isSo(*area); });
}

// What the park and the panels offer. A lesson keeps them out of reach.

bool IsAffordable()
{
    // Compares each offer with the whole wallet and ignores the bot's saving for a park. With 100
    // in hand, an offer at 80 counts as "buy", though the bot may pass it over while it saves.
    const double money = CurrencyController::GetMoney();
    return std::ranges::any_of(Shopping::Offers(),
                               [money](const Shopping::Purchase& offer) { return offer.price <= money; });
}

bool IsAnyStandFull()
{
    return IsAnyAreaSo([](const Area& area) {
        // Stands in a locked area are left out, as the bot does when it collects.
        return area._pIsUnlocked() && std::ranges::any_of(area._pAreaItems(), [](const Handle<AreaItemBase>& item) {
                   const Handle<AreaItemMoneyGenerator> stand = item.As<AreaItemMoneyGenerator>();
                   return stand && stand->_pState() == AreaItemMoneyGenerator::EState::READY_TO_CLAIM;
               });
    });
}

// Finds the same signs that the bot opens: those in the READY state, not ones still being built.
bool IsAnyBuildingFinished()
{
    return IsAnyAreaSo([](const Area& area) {
        const Handle<ConstructionManager> sign = area._pConstructionManager();
        return sign && sign->_pState() == ConstructionManager::EState::READY;
    });
}

// What the HUD and its screens offer, while their buttons are in reach.

bool IsDiveBack()
{
    // The state covers the time before the dive's screen is opened. Once the rewards are on show,
    // their own buttons keep the answer true, whatever the state is by then. A docked submarine
    // does not count, unlike in the bot's own check.
    const Handle<ResearchManager> research = ResearchManager::_pInstance();
    return (research && research->_pState() == ResearchManager::EState::SUB_READY_TO_RETURN &&
            Hands::CanPress("HudResearch.BtnOnPressed")) ||
           Hands::CanPress("ScreenOverlayResearchRewards.BtnOnRewardsNext") ||
           Hands::CanPress("ScreenOverlayResearchRewards.BtnOnMultiplyRewardsNoThanks");
}

bool IsGoalDone()
{
    // A goal can be claimed from its slot or confirmed on its own screen; either is enough.
    return Hands::CanPress("GoalSlot.OnClaimPressed") || Hands::CanPress("ScreenOverlayGoalComplete.OnOkClicked");
}

bool IsInvestmentWaiting()
{
    // An investment counts only while one of its two buttons is in reach: the way into the shop,
    // or the collect button inside it.
    const Handle<InvestmentManager> investments = InvestmentManager::_pInstance();
    return investments && investments->_pHasInvestment() &&
           (Hands::CanPress("HudShop.OnPressed") || Hands::CanPress("ShopInvestorSupport.OnCollectPressed"));
}

bool IsDailyRewardWaiting()
{
    const Handle<DailyRewardManager> rewards = DailyRewardManager::_pInstance();
    // The current reward may be missing, so it is tested before the question whether it was
    // claimed.
    return rewards && rewards->_pCurrentReward() && !rewards->IsCurrentRewardClaimed() &&
           (Hands::CanPress("HudDailyRewards.OnPressed") || Hands::CanPress("ScreenOverlayDailyRewards.OnBtnClaim"));
}

} // namespace

std::vector<std::string_view> Waiting()
{
    if (!ParkManager::_pIsInitialised())
        return {};
    // A lesson hides all other kinds. If it points nowhere, as between two of its steps, the
    // answer is empty.
    if (FtueController::_pIsFtueActive())
        return Hands::Pointer() ? std::vector<std::string_view>{"lesson"} : std::vector<std::string_view>{};

    // The names come back in this order. They are views of string literals, so they stay valid
    // after the return; a name built at run time would not.
    const std::pair<std::string_view, bool (*)()> kinds[] = {
        {"buy", &IsAffordable},
        {"takings", &IsAnyStandFull},
        {"tip", [] { return Hands::CanPress("TipEmojiPopup.OnClicked"); }},
        {"building", &IsAnyBuildingFinished},
        {"dive", &IsDiveBack},
        {"goal", &IsGoalDone},
        {"investment", &IsInvestmentWaiting},
        {"daily reward", &IsDailyRewardWaiting},
    };
    std::vector<std::string_view> waiting;
    for (const auto& [name, isWaiting] : kinds)
        if (isWaiting())
            waiting.push_back(name);
    return waiting;
}

} // namespace Velmor::Playtest::Chores
