/*
 * Counts visitors leaving the rides towards the current goal and moves on to the next goal once a
 * prize has been claimed. The progress is held in static members, while the goal list, popups and
 * gem currency names belong to the component reached through `_instance`. Start-up loads the saved
 * progress before `SetCurrentGoal` picks the goal, updates the tab and puts the values back into
 * the save data. A reached target only sets a flag; the count and the index move on in
 * `OnPrizeClaimed`. Rewards and their record pass through here too, so that wallet and record are
 * saved together.
 */
#include "campaign/integration/OrbiqCampaignManager.h"

#include "campaign/integration/VantrixCampaignContent.h"
#include "campaign/integration/VantrixOrbiqFacade.h"
#include "campaign/presentation/popups/OrbiqCampaignClaimPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignHistoryPopup.h"
#include "campaign/presentation/popups/OrbiqQrCodePopup.h"
#include "campaign/presentation/popups/OrbiqTermsAndConditionsPopup.h"
#include "engine/savedata/SaveDataFacade.h"
#include "game/park/areas/rides/AttractionSimulator.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/ui/area/ScreenOverlayArea.h"
#include "platform/base/Text.h"
#include "tools/debug/menu/BrellowDebugMenuManager.h"

namespace Velmor {

using Manager = OrbiqCampaignManager;

void Manager::Describe(Type<Manager>& type)
{
    type.Field("_historyPopup", &Manager::_historyPopup);
    type.Field("_claimPopup", &Manager::_claimPopup);
    type.Field("_termsPopup", &Manager::_termsPopup);
    type.Field("_qrPopup", &Manager::_qrPopup);
    type.Field("_campaignGoals", &Manager::_campaignGoals);
    type.Field("_gemCurrencies", &Manager::_gemCurrencies);
}

void Manager::Created()
{
    // The handlers are static and act on shared progress, so only the first component registers
    // them. Registered twice, they could count the same visitors twice.
    if (!_instance) {
        _instance = this;
        AttractionSimulator::_OnCharactersExitSimulator.Add(this, &OnCharactersExitSimulator);
        ScreenOverlayArea::handleCampaignPromotionFlow = {this, &HandleCampaignPromotionFlow};
    }
    Initialise();
    AddDebugMenu();
}

void Manager::Initialise()
{
    VantrixOrbiqFacade::HandleCampaignShowcaseFlow();
    // All three values must be loaded before `SetCurrentGoal`, which ends in `Save` and would
    // otherwise overwrite the stored progress with the defaults.
    _numVisitorsServed = SaveDataFacade::GetInt(SK_NUM_VISITORS);
    _isGoalComplete = SaveDataFacade::GetBool(SK_IS_GOAL_COMPLETE);
    _currentGoalIndex = SaveDataFacade::GetInt(SK_GOAL_INDEX);
    SaveDataFacade::_pOnSave.Add(this, &Save);
    SetCurrentGoal();
    // Set before the event, so that a listener asking `_pIsInitialised` already gets true.
    _isInitialised = true;
    _OnInitialised.Raise();
}

void Manager::AddDebugMenu()
{
    // `std::exchange` returns the old flag while setting it, so the page is registered once
    // however many components are created.
    if (std::exchange(_hasAddedDebugMenu, true))
        return;
    const auto page = std::make_shared<BrellowDebugMenu>("Simulator");
    // Takes the same path as real visitors, so the clamp and the completion check apply here as
    // well.
    page->AddButton(std::string("Serve 20"), [] { OnCharactersExitSimulator(20); });
    BrellowDebugMenuManager::RegisterRootDebugMenu(page);
}

void Manager::Save()
{
    // Hands over the values without calling `SaveDataFacade::Save`; a caller that needs them
    // written at once must do that itself.
    SaveDataFacade::SetInt(SK_NUM_VISITORS, _numVisitorsServed);
    SaveDataFacade::SetBool(SK_IS_GOAL_COMPLETE, _isGoalComplete);
    SaveDataFacade::SetInt(SK_GOAL_INDEX, _currentGoalIndex);
}

// The goal

void Manager::SetCurrentGoal()
{
    const std::vector<Handle<CampaignGoal>>& goals = _instance->_campaignGoals;
    // With three goals the valid indices are 0 to 2, so a saved 3, left from a longer list, falls
    // back to 0. An empty list fails this test even at 0 and leaves the current goal null below.
    if (_currentGoalIndex < 0 || _currentGoalIndex >= std::ssize(goals)) {
        Log::Error("{} ( SetCurrentGoal ) Campaign goal index is out range", DEBUG_LOG_PREFIX);
        _currentGoalIndex = 0;
    }
    _currentGoal = goals.empty() ? nullptr : goals[_currentGoalIndex];
    if (!_currentGoal)
        Log::Error("{} ( SetCurrentGoal ) Current Campaign goal is null! Check for any missing Goal references on this "
                   "object in the scene",
                   DEBUG_LOG_PREFIX);

    if (const auto panel = VantrixCampaignContent::_pInstance())
        panel->RefreshCurrentGoal();
    // Needed for a restored or reset count, since `RefreshCurrentGoal` sets the texts and the
    // button but not the progress bar.
    UpdateCurrentProgress();
    Save();
    _OnSetCurrentGoal.Raise();
}

void Manager::OnCharactersExitSimulator(int numVisitors)
{
    // Without a goal there is no target to clamp to, and `CheckCurrentGoalReached` relies on this
    // test for its own use of the goal.
    if (!_currentGoal)
        return;
    // Visitors beyond the target are dropped, not carried to the next goal: with a target of 50,
    // 45 served and 20 more give 50, not 65.
    _numVisitorsServed = Math::Clamp(_numVisitorsServed + numVisitors, 0, _currentGoal->_pTarget());
    UpdateCurrentProgress();
    CheckCurrentGoalReached();
}

void Manager::UpdateCurrentProgress()
{
    if (_currentGoal)
        VantrixCampaignContent::UpdateCurrentProgress(static_cast<float>(_numVisitorsServed),
                                                      static_cast<float>(_currentGoal->_pTarget()));
}

void Manager::CheckCurrentGoalReached()
{
    // Only ever sets the flag. It is cleared in `OnPrizeClaimed`, so a complete goal stays
    // complete until its prize is granted.
    if (_numVisitorsServed >= _currentGoal->_pTarget())
        _isGoalComplete = true;
}

// Prizes

void Manager::OnGoalClaimed()
{
    VantrixOrbiqFacade::HandlePrizeClaimFlow();
}

void Manager::OnPrizeClaimed()
{
    // The flag is cleared inside, so a second call for the same goal cannot skip the next one.
    if (_instance && _isGoalComplete) {
        // The remainder closes the ring: with three goals, index 2 is followed by (2 + 1) % 3 = 0.
        // The lower bound of 1 prevents a division by zero when the list is empty.
        _currentGoalIndex = (_currentGoalIndex + 1) % std::max(static_cast<int>(_instance->_campaignGoals.size()), 1);
        _numVisitorsServed = 0;
        _isGoalComplete = false;
        // Comes after the resets, because it shows the count on the tab and saves all three
        // values.
        SetCurrentGoal();
    }
    // The server will not forget this claim, so neither may a crash.
    SaveDataFacade::Save();
}

void Manager::GiveGoalRewards()
{
    CurrencyController::AddGems(GEMS_WITHOUT_PRIZE);
}

void Manager::GrantRewardToPlayer(const InGameRewardPtr& reward, std::string_view grantRecord)
{
    SaveDataFacade::SetString(SK_PAID_REWARDS, grantRecord);
    const auto isItsCurrency = [&](const std::string& name) {
        return Text::EqualsIgnoreCase(name, reward->currency()->name());
    };
    // A negative amount becomes 0, so a reward cannot take anything out of the wallet.
    const int amount = std::max(reward->currencyAmount(), 0);
    // Without an instance there are no gem names to compare with, and the amount is paid as money.
    if (_instance && std::ranges::any_of(_instance->_gemCurrencies, isItsCurrency))
        CurrencyController::AddGems(amount);
    else
        CurrencyController::AddMoney(amount);
    // The server is about to hear that it has been paid, and the payment lands in one write with its record.
    SaveDataFacade::Save();
}

std::string Manager::ReadRewardGrants()
{
    return SaveDataFacade::GetString(SK_PAID_REWARDS);
}

void Manager::SaveRewardGrants(std::string_view grantRecord)
{
    SaveDataFacade::SetString(SK_PAID_REWARDS, grantRecord);
    SaveDataFacade::Save();
}

// The tab

void Manager::HandleCampaignPromotionFlow()
{
    const Handle<VantrixCampaignContent> panel = VantrixCampaignContent::_pInstance();
    panel->ShowLoadingSpinner(true);
    // Tests whether a list is present, not whether it has entries: an empty list also counts as
    // promoted and starts no new request. A granted claim resets it, which makes the next call ask
    // again.
    if (OrbiqDataShunt::PromotedCampaigns)
        panel->OnCampaignPromotionFlowComplete();
    else
        VantrixOrbiqFacade::HandleCampaignPromotionFlow(
            {panel, &VantrixCampaignContent::OnCampaignPromotionFlowComplete});
}

void Manager::OnShowHistory()
{
    if (_instance)
        _instance->OnShowHistoryInternal();
}

void Manager::OnShowHistoryInternal()
{
    const OptionalText userId = OrbiqDataShunt::GetUserID();
    // The history popup is handed the other three, so it is opened only when all four are set and
    // there is a user to ask about.
    if (IsNullOrEmpty(userId) || !_historyPopup || !_claimPopup || !_termsPopup || !_qrPopup)
        return;
    // The response code is ignored: a reply without a list, whatever the reason, opens the popup
    // with an empty history.
    const auto onReply = [this, userId](const std::optional<HistoryList>& history, OrbiqConnectResponseCode,
                                        const std::string&) {
        _historyPopup->Show(userId, history.value_or(HistoryList()), _claimPopup, _termsPopup, _qrPopup);
    };
    OrbiqConnect::instance()->RequestCampaignHistory(userId, {this, onReply});
}

} // namespace Velmor
