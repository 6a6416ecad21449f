/*
 * Keeps one pending sum of money with an end time, saves it, and pays it out on request.
 * SetupNewInvestment stores the sum, Tick expires it and shows the announcement once the screen is
 * free, and ClaimInvestment empties it into the wallet. Tick also times how long a low rating
 * stands still, and then starts Module, a coroutine that leads the player to the shop. Module does
 * not pay anything itself: it waits for the pending sum to disappear, whether by a claim or by
 * expiry.
 */
#include "game/progression/investments/InvestmentManager.h"

#include "engine/core/collections/CollectionExtensions.h"
#include "engine/lifecycle/frame/CorountineHelper.h"
#include "engine/lifecycle/time/InternetTime.h"
#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "engine/ui/localisation/TextKey.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "game/GlobalDefines.h"
#include "game/park/camera/CameraController.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/cutscenes/CutsceneManager.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/services/boosters/ScreenOverlayAdBooster.h"
#include "game/tutorial/FtueController.h"
#include "game/tutorial/ScreenOverlayFtue.h"
#include "game/tutorial/ScreenOverlayFtueHand.h"
#include "game/ui/screens/ParkCover.h"
#include "game/ui/screens/rewards/ScreenOverlayDailyRewards.h"
#include "game/ui/screens/rewards/ScreenOverlayOfflineEarnings.h"
#include "game/ui/screens/shop/ScreenOverlayShop.h"
#include "platform/ui/ScrollView.h"

namespace Velmor {

namespace {

/// Below this rating, a player who makes no headway gets the investor's help.
constexpr int LOW_RATING = 20;

void Say(std::string_view node, EInvestor investor, Callback<> onPressed)
{
    const Handle<ScreenOverlayFtue> dialog = ScreenOverlayFtue::_pInstance();
    ScreenHelper::ShowScreen(dialog, true);
    dialog->ShowDialog(ProjectLocalisationFacade::GetLocalisedText(node), investor, std::move(onPressed), false);
}

void CloseDialog()
{
    ScreenOverlayFtue::_pInstance()->CloseDialogBox({});
}

// A button may be absent from the screen, and then no hand is shown.
void PointAt(Handle<ProjectButton> button)
{
    if (button)
        ScreenOverlayFtueHand::_pInstance()->ShowAndSetHandPosition(button->_pPosition(), false);
}

void HideHand()
{
    ScreenHelper::EndScreenFlow(ScreenOverlayFtueHand::_pInstance());
}

// Takes no arguments, so that it can be handed straight to While as a condition.
template <class Screen>
bool IsShowing()
{
    return ScreenHelper::IsScreenShowing(Screen::_pInstance());
}

/// What an absence brings up over the HUD by itself. It needs buttons of its own, and covers the shop's.
bool IsWelcomeBackShowing()
{
    return IsShowing<ScreenOverlayOfflineEarnings>() || IsShowing<ScreenOverlayDailyRewards>();
}

} // namespace

void InvestmentManager::Describe(Type<InvestmentManager>& type)
{
    type.Field("_investorTropicalNodes", &InvestmentManager::_investorTropicalNodes).Mark(TextKey());
    type.Field("_investorRainforestNodes", &InvestmentManager::_investorRainforestNodes).Mark(TextKey());
    type.Field("_showFingerFor", &InvestmentManager::_showFingerFor);
    type.Field("_maxRatingTimer", &InvestmentManager::_maxRatingTimer);
    type.Field("_investor", &InvestmentManager::_investor);
}

// A second instance destroys itself before it loads, so the first keeps sole charge of the saved
// keys.
void InvestmentManager::Created()
{
    if (_instance)
        return Destroy(Handle<Component>(this));
    _instance = this;
    Load();
}

void InvestmentManager::Load()
{
    _currentInvestment = SaveDataFacade::GetInt(KEY_CURRENT_INVESTMENT);
    _givenUpgradBonus = SaveDataFacade::GetBool(KEY_UPGRADE_INVESTMENT);
    _endTime = SaveDataFacade::GetDateTime(KEY_END_TIME, InternetTime::_pFallbackNow());

    // Time left can only shrink, so more of it now than at the last save means that the clock went
    // back. Saved with 240 minutes left and loaded with the clock an hour before that save, it
    // would show 300, and the investment is ended at once.
    const bool wasClockSetBack = SaveDataFacade::GetLong(KEY_REMAINING_TIME) < _pRemaingTime().Ticks();
    if (wasClockSetBack)
        _endTime = InternetTime::_pFallbackNow();
    // Only the time keys go here. The sum itself is dropped by CheckExpiry, which sees no time
    // left.
    if (_pRemaingTime() == TimeSpan::Zero()) {
        SaveDataFacade::DeleteKey(KEY_END_TIME);
        SaveDataFacade::DeleteKey(KEY_REMAINING_TIME);
    }
}

void InvestmentManager::Save() const
{
    SaveDataFacade::SetInt(KEY_CURRENT_INVESTMENT, _currentInvestment);
    SaveDataFacade::SetBool(KEY_UPGRADE_INVESTMENT, _givenUpgradBonus);
    SaveDataFacade::SetDateTime(KEY_END_TIME, _endTime);
    SaveDataFacade::SetLong(KEY_REMAINING_TIME, _pRemaingTime().Ticks());
}

TimeSpan InvestmentManager::_pRemaingTime() const
{
    return std::max(_endTime - InternetTime::_pFallbackNow(), TimeSpan::Zero());
}

// The announcement and its text are not saved, so a restart before the popup loses them but keeps
// the sum. Passing false also calls off an announcement that is still waiting.
void InvestmentManager::SetupNewInvestment(double amount, bool showInvestor, std::string node)
{
    _currentInvestment = Math::ToInt(amount);
    _tryAndShowPopup = showInvestor;
    _locNode = std::move(node);
    _endTime = InternetTime::_pFallbackNow().AddMinutes(MAX_TIME);
    Save();
}

bool InvestmentManager::ClaimInvestment()
{
    // Tick looks for expiry about once a second, so a sum that ran out since then is caught here
    // and not paid.
    CheckExpiry();
    // Emptied before paying, so a second call finds 0 and returns false.
    const int amount = std::exchange(_currentInvestment, 0);
    if (amount > 0)
        CurrencyController::AddMoney(amount);
    // A showing hand may mean that Module has locked the other buttons, so they are released along
    // with it.
    if (IsShowing<ScreenOverlayFtueHand>()) {
        HideHand();
        ProjectButton::EnableAllButtons();
    }
    Save();
    return amount > 0;
}

std::string InvestmentManager::GetRandomLocNode(EPark park) const
{
    return CollectionExtensions::GetRandom(park == GameController::FIRST_PARK ? _investorTropicalNodes
                                                                              : _investorRainforestNodes);
}

bool InvestmentManager::HasMinStartRequirements()
{
    return ParkCover::IsPlayerFree() && !IsShowing<ScreenOverlayDailyRewards>() &&
           !IsShowing<ScreenOverlayOfflineEarnings>() && !IsShowing<ScreenOverlayAdBooster>() &&
           !InteractionManager::_pCurrentInteractable() && !CutsceneManager::IsAnyCutscenePlaying();
}

void InvestmentManager::Tick()
{
    _updateTimer += Clock::DeltaTime();
    if (_updateTimer > UPDATE_FREQ) {
        _updateTimer = 0;
        CheckExpiry();
    }
    // A lesson may have locked the button that dismisses the popup.
    if (_tryAndShowPopup && !FtueController::_pIsFtueActive() && HasMinStartRequirements())
        ShowPopup();
    if (_tappyFingerShowing)
        UpdateFinger();
    CheckForRatingMiniFtue();
}

void InvestmentManager::CheckExpiry()
{
    // Without a pending sum there is nothing to end, which spares a save at every look.
    if (_pHasInvestment() && _pRemaingTime() == TimeSpan::Zero()) {
        _currentInvestment = 0;
        Save();
    }
}

void InvestmentManager::ShowPopup()
{
    // Cleared first, or the next Tick would open the popup again.
    _tryAndShowPopup = false;
    ParkManager::PauseTime();
    Say(_locNode, _investor, {this, &InvestmentManager::OnPopupPressed});
}

// Undoes the pause from ShowPopup, then points at the shop button. UpdateFinger takes the hand
// away after a few seconds or once the shop is open.
void InvestmentManager::OnPopupPressed()
{
    CloseDialog();
    _tappyFingerShowing = true;
    ParkManager::UnPauseTime();
    PointAt(ProjectButton::GetButtonById(GlobalDefines::HUD_SHOP_BTN));
}

void InvestmentManager::UpdateFinger()
{
    _time += Clock::DeltaTime();
    if (_time > _showFingerFor || (IsShowing<ScreenOverlayShop>() && IsShowing<ScreenOverlayFtueHand>()))
        HideFinger();
}

void InvestmentManager::HideFinger()
{
    HideHand();
    _tappyFingerShowing = false;
    // Reset, so that the next hand gets its full time.
    _time = 0;
}

// Counts the seconds for which a rating below 20 has not moved. At 12 for over 300 seconds the
// lesson is due, but a change to 13 or 11 at second 299 starts the count again. At night the count
// goes on, so the lesson can come as soon as the park is open and the screen is free.
void InvestmentManager::CheckForRatingMiniFtue()
{
    if (FtueController::_pIsFtueActive()) {
        _ratingTimer = 0;
        return;
    }
    const int rating = ParkManager::_pParkRating();
    if (_givenUpgradBonus || rating >= LOW_RATING ||
        !FtueController::IsModuleComplete(FtueModuleBase::EModuleType::RESEARCH))
        return;

    // Stores the new rating and compares the old one in a single step. Whole numbers this small
    // are exact as floats, so the comparison is reliable.
    if (std::exchange(_previousParkRating, static_cast<float>(rating)) != static_cast<float>(rating))
        _ratingTimer = 0;
    _ratingTimer += Clock::DeltaTime();
    // The lesson needs the HUD's shop button, which is put away for the night.
    const bool isDaytime = ParkManager::_pState() != EParkState::CLOSED && !ParkManager::_pIsDoingReports();
    if (_ratingTimer > _maxRatingTimer && isDaytime && HasMinStartRequirements()) {
        // Set before the coroutine begins, so that Tick cannot start a second one. The save inside
        // SetupNewInvestment then writes it, and the lesson does not come back after a restart.
        _givenUpgradBonus = true;
        CorountineHelper::_pInstance()->BeginCoroutine(Module());
    }
}

Routine InvestmentManager::Module()
{
    // No announcement is asked for, because the lesson speaks its own lines.
    SetupNewInvestment(GameData::_pGlobalData()->_pUpgradeReward(), false, "");
    ParkManager::PauseTime();
    InteractionManager::_pBlockAll(true);
    CameraController::BlockCamera(this);

    // Cleared before the line is shown, as the wait below ends as soon as it is true.
    _isDialogPressed = false;
    Say(NODE_LOC_ONE, EInvestor::HAPPY, {this, [this] { _isDialogPressed = true; }});
    co_await Until([this] { return _isDialogPressed; });
    // This press closes the dialog, so the wait is for the screen to go, where the first line
    // waited for the press itself.
    Say(NODE_LOC_TWO, EInvestor::HAPPY, CloseDialog);
    co_await While(IsShowing<ScreenOverlayFtue>);

    // Runs until the shop is open. If offline earnings or daily rewards come up instead, the hand
    // goes and the buttons are unlocked so that the player can dismiss them. The next round waits
    // for that and then points at the shop again.
    do {
        co_await While(IsWelcomeBackShowing);
        PointAt(ProjectButton::DisableAllButtonsExcept(GlobalDefines::HUD_SHOP_BTN));
        co_await Until([] { return IsShowing<ScreenOverlayShop>() || IsWelcomeBackShowing(); });
        if (!IsShowing<ScreenOverlayShop>()) {
            HideHand();
            ProjectButton::EnableAllButtons();
        }
    } while (!IsShowing<ScreenOverlayShop>());

    const Handle<ScreenOverlayShop> shop = ScreenOverlayShop::_pInstance();
    shop->SnapToTab(ShopTab::EShopTab::INVESTOR);
    // Scrolling is locked, so the button cannot slide away from under the hand. Vertical scrolling
    // returns at the end.
    shop->_pScrollRect()->SetAxes(false, false);
    InteractionManager::_pBlockAll(false);
    CameraController::UnBlockCamera(this);
    const Handle<ProjectButton> collect =
        ProjectButton::DisableAllButtonsExcept(GlobalDefines::SHOP_INVESTOR_SUPPORT_BTN);
    co_await Seconds(0.5);

    // The sum may have been claimed or have expired during the half second, and then there is
    // nothing to point at.
    if (_pHasInvestment())
        PointAt(collect);
    co_await While([this] { return _pHasInvestment(); });

    // ClaimInvestment does this too, but a sum that expires does not pass through it, and the
    // buttons would stay locked.
    HideHand();
    ProjectButton::EnableAllButtons();
    shop->_pScrollRect()->SetAxes(false, true);
    Say(NODE_LOC_THREE, EInvestor::HAPPY, CloseDialog);
}

} // namespace Velmor
