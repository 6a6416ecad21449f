/*
 * Plays the game for a span of time by choosing one errand after another. PlayLikeAPlayer calls
 * Move, lets the game run for a pause, and repeats. Move walks down a fixed order of errands,
 * reads the state of the game's managers and screens afresh, and stops at the first errand that
 * Hands reports as done. Longer errands are therefore spread over several moves: one opens a
 * panel, the next picks the item, another pays. Shopping decides what to buy and when to change
 * parks, and both must be asked with the same last park.
 */
#include "tools/playtest/bot/Bot.h"

#include "campaign/presentation/popups/OrbiqPopups.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/areas/items/AreaItemMoneyGenerator.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/daily/DailyRewardManager.h"
#include "game/progression/investments/InvestmentManager.h"
#include "game/progression/research/ResearchManager.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/area/AreaUpgradeButton.h"
#include "game/ui/area/ScreenOverlayArea.h"
#include "game/ui/hud/ScreenHud.h"
#include "game/ui/screens/map/ScreenOverlayMap.h"
#include "game/ui/screens/shop/ScreenOverlayShop.h"
#include "platform/scene/Application.h"
#include "tools/playtest/bot/Hands.h"
#include "tools/playtest/bot/Shopping.h"

namespace Velmor::Playtest {
namespace {

/// Between two moves, and between two looks when there is nothing to do.
constexpr double PAUSE_SECONDS = 0.4;
constexpr double IDLE_SECONDS = 1;

/// Buttons that are worth pressing whenever they can be reached, the most pressing first.
constexpr std::string_view WELCOME_ACTIONS[] = {
    "ScreenOverlayResearchRewards.BtnOnRewardsNext",
    "ScreenOverlayResearchRewards.BtnOnMultiplyRewardsNoThanks",
    "ScreenOverlayResearchSendSub.BtnOnFreeDive",
    "ScreenOverlayDailyRewards.OnBtnClaim",
    "ScreenOverlayGoalComplete.OnOkClicked",
    "ScreenOverlayCutsceneSkip.OnSkipPressed",
    "*.BtnOnCollectPressed",
    "ShopInvestorSupport.OnCollectPressed",
    "ConstructionManager.OnBuildBtn",
    "GoalSlot.OnClaimPressed",
    "MoneyGeneratorPopup.OnPressed",
    "TipEmojiPopup.OnClicked",
};

/// The ways out of a screen.
constexpr std::string_view CLOSING_ACTIONS[] = {
    "*.OnBtnClose",       "*.BtnOnClose",         "*.BtnOnClosePressed", "*.OnCloseBtn",  "*.OnCloseClicked",
    "*.OnBtnHavingFunNo", "*.BtnNoThanksPressed", "*.OnBtnRateUsNo",     "*.CloseScreen",
};

// The instance goes to ScreenHelper unchecked; the callers rely on this test before they use the
// screen themselves.
template <class Screen>
bool IsShowing()
{
    return ScreenHelper::IsScreenShowing(Screen::_pInstance());
}

class Bot {
public:
    Bot(Player& player, EPark lastPark) : _hands(player), _lastPark(lastPark) {}

    /// Does the one thing that is most worth doing now. False when there is none.
    bool Move()
    {
        // An open popup takes the whole move. If its Close button cannot be reached, the answer is
        // false and nothing beneath the popup is tried.
        if (const auto& popups = VantrixOrbiqSDK::OrbiqPopups::Popups(); !popups.empty())
            return _hands.PressWithin(popups.back()->Owner(), "Close");
        // These come before the checks below, so they also work while the park is still loading or
        // the HUD is hidden.
        if (_hands.Press("ScreenOverlayFtue.OnPressed") || _hands.FollowPointer() ||
            _hands.PressFirstOf(WELCOME_ACTIONS))
            return true;
        if (!ParkManager::_pIsInitialised() || !IsShowing<ScreenHud>())
            return false;
        // A lesson that has nothing to follow right now may be covered by a screen, so closing is
        // all that is tried. Shopping and the HUD wait until the lesson is over.
        if (FtueController::_pIsFtueActive())
            return _hands.PressFirstOf(CLOSING_ACTIONS);
        // With a screen above the HUD, the bot uses it if it has business there and otherwise
        // leaves it. This is also how it gets out of a panel once nothing in it is worth buying.
        if (!ScreenHelper::IsScreenOnTop(ScreenHud::_pInstance()))
            return UseOverlay() || _hands.PressFirstOf(CLOSING_ACTIONS);
        // Shopping comes before the takings, so full stands are emptied only when no purchase
        // could be started.
        return UseHud() || OpenBuiltArea() || GoShopping() || CollectTakings();
    }

private:
    bool UseHud()
    {
        // Each button is pressed only if its screen has something to give. Without these
        // conditions the bot would open a screen, find nothing to do, close it and open it again
        // without end.
        return (IsSubmarineWaiting() && _hands.Press("HudResearch.BtnOnPressed")) ||
               (HasInvestment() && _hands.Press("HudShop.OnPressed")) ||
               (HasDailyReward() && _hands.Press("HudDailyRewards.OnPressed")) ||
               (Shopping::ParkToMoveTo(_lastPark) && _hands.Press("HudMap.OnPressed"));
    }

    bool UseOverlay()
    {
        // The map may be open with no park to move to; the false answer then lets Move close it.
        if (IsShowing<ScreenOverlayMap>())
            return Shopping::ParkToMoveTo(_lastPark) && MoveOn(*Shopping::ParkToMoveTo(_lastPark));
        if (IsShowing<ScreenOverlayShop>())
            return HasInvestment() &&
                   _hands.Press(ProjectButton::GetButtonById(GlobalDefines::SHOP_INVESTOR_SUPPORT_BTN));
        return IsShowing<ScreenOverlayArea>() && BuyInPanel();
    }

    bool MoveOn(EPark park)
    {
        // Buying is tried first. Once the park is owned, the visit button takes the bot there.
        return _hands.Press("MapParkSlot.OnPurchaseBtnPressed") ||
               _hands.Press(ScreenOverlayMap::_pInstance()->GetParkVisitBtn(park));
    }

    bool OpenBuiltArea()
    {
        // Only the first finished building is tried in a move. If its button cannot be pressed,
        // the answer is false and Move goes on to its next errand.
        for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
            const Handle<ConstructionManager> sign = area->_pConstructionManager();
            if (sign && sign->_pState() == ConstructionManager::EState::READY)
                return _hands.PressInPark(sign->_pBuildBtn());
        }
        return false;
    }

    /// Stands fill whether or not they are in view.
    bool CollectTakings()
    {
        for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
            for (const Handle<AreaItemBase>& item : area->_pAreaItems()) {
                // The cast gives null for items that are not stands, hence the test before the
                // state is read.
                const Handle<AreaItemMoneyGenerator> stand = item.As<AreaItemMoneyGenerator>();
                if (area->_pIsUnlocked() && stand && stand->_pState() == AreaItemMoneyGenerator::EState::READY_TO_CLAIM)
                    return _hands.PressInPark(stand->GetComponentInChildren<Button>());
            }
        }
        return false;
    }

    bool GoShopping()
    {
        // No panel is open here, so no area is favoured and plain prices decide.
        const std::optional<Shopping::Purchase> purchase = Shopping::NextPurchase({}, _lastPark);
        return purchase && _hands.OpenPanelOf(purchase->area);
    }

    bool BuyInPanel()
    {
        const Handle<Area> area = InteractionManager::_pCurrentInteractable().As<Area>();
        // The choice is made again with the open area favoured. If the best buy still lies
        // elsewhere, false makes Move close this panel, and GoShopping opens the right one in a
        // later move.
        const std::optional<Shopping::Purchase> purchase = Shopping::NextPurchase(area, _lastPark);
        if (!purchase || purchase->area != area)
            return false;

        const auto panel = ScreenOverlayArea::_pInstance();
        // A purchase without an item is the area itself.
        if (!purchase->item)
            return _hands.Press(panel->_pAreaPurchaseMoneyBtn()->_pButton());
        // The panel shows one item at a time. If it is another one, this move only selects the
        // wanted item, and the payment is left to a later move.
        if (panel->_pAreaItem() != purchase->item)
            return _hands.Press(ButtonOf(purchase->item));
        // An item not yet unlocked is paid for with a different button from the one that raises
        // its level.
        const bool isBought = purchase->item->_pIsUnlocked();
        return _hands.Press((isBought ? panel->_pItemUpgradeMoneyBtn() : panel->_pItemPurchaseMoneyBtn())->_pButton());
    }

    // Gives null when the panel has no button for the item; Press answers false to that.
    static Handle<ProjectButton> ButtonOf(Handle<AreaItemBase> item)
    {
        for (const auto& button : ScreenOverlayArea::_pInstance()->GetComponentsInChildren<AreaUpgradeButton>())
            if (button->_pAreaItem() == item)
                return button->GetComponentInChildren<ProjectButton>();
        return {};
    }

    // A docked submarine counts as well as one ready to return, since the bot also sends out new
    // dives.
    static bool IsSubmarineWaiting()
    {
        using enum ResearchManager::EState;
        const Handle<ResearchManager> research = ResearchManager::_pInstance();
        return research && (research->_pState() == SUB_DOCKED || research->_pState() == SUB_READY_TO_RETURN);
    }

    static bool HasInvestment()
    {
        const Handle<InvestmentManager> investments = InvestmentManager::_pInstance();
        return investments && investments->_pHasInvestment();
    }

    static bool HasDailyReward()
    {
        const Handle<DailyRewardManager> rewards = DailyRewardManager::_pInstance();
        return rewards && rewards->_pCurrentReward() && !rewards->IsCurrentRewardClaimed();
    }

    Hands _hands;
    EPark _lastPark;
};

} // namespace

bool PlayLikeAPlayer(Player& player, double seconds, const std::function<bool()>& isDone, EPark lastPark)
{
    Bot bot(player, lastPark);
    const double end = player.Seconds() + seconds;
    // An empty isDone counts as never done, so the time limit or a request to quit ends the play.
    const auto isOver = [&] { return isDone && isDone(); };
    while (!isOver() && player.Seconds() < end && !Application::IsQuitRequested()) {
        const double pause = bot.Move() ? PAUSE_SECONDS : IDLE_SECONDS;
        player.Step();
        // The pause is cut to the time left: with the end at 105 and the clock at 104.8, a pause
        // of 0.4 becomes 0.2. It also ends as soon as isDone holds.
        player.WaitUntil(isOver, std::min(pause, end - player.Seconds()));
    }
    // Asked once more, so that a goal reached just as the time ran out still counts.
    return isOver();
}

} // namespace Velmor::Playtest
