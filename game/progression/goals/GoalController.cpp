/*
 * Drives the goals of the current park from the list to the payout. The park's goal list and the
 * saved record feed WaitingGoals, and from there goals move into the active map, where the updates
 * mark them ready and ClaimGoal pays them and lets the next one in. Game code reports progress
 * through UpdateGoals or UpdateAccumulativeTracking, and both end in the same pass over waiting
 * and active goals. Nearly all state is static, so the record must be loaded before the map is
 * filled, and a park switch has to empty the map before it fills it again.
 */
#include "game/progression/goals/GoalController.h"

#include "engine/core/collections/CollectionExtensions.h"
#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/investments/InvestmentManager.h"
#include "game/progression/research/ResearchManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/ui/area/ScreenOverlayArea.h"
#include "game/ui/screens/research/ScreenOverlayResearchSendSub.h"
#include "game/ui/screens/research/ScreenOverlaySpeedUpResearch.h"
#include "platform/content/JsonRecords.h"

namespace Velmor {

namespace {

constexpr std::string_view LOG_PREFIX = "[GoalController] ";

// Null both for a goal that names no area and for an area that ParkManager does not find, so
// callers need a single check.
Handle<Area> FindArea(const Goal& goal)
{
    return goal._area ? ParkManager::GetArea(goal._area->ID) : nullptr;
}

Handle<AreaItemBase> FindItem(const Goal& goal)
{
    return goal._areaItem ? ParkManager::GetAreaItemById(goal._areaItem->ID) : nullptr;
}

} // namespace

// The counts of displayed fish are not described here, as they live in GoalController and stay out
// of the save.
void GoalSaveData::Describe(Type<GoalSaveData>& type)
{
    type.Field("_completedGoals", &GoalSaveData::_completedGoals);
    type.Field("_numResearch", &GoalSaveData::_numResearch);
    type.Field("_numConcessions", &GoalSaveData::_numConcessions);
    type.Field("_rfNumResearch", &GoalSaveData::_rfNumResearch);
    type.Field("_rfNumConcessions", &GoalSaveData::_rfNumConcessions);
}

// Adding a goal twice leaves one entry, so callers need not check first.
void GoalSaveData::AddCompletedGoal(Handle<Goal> goal)
{
    if (!IsGoalComplete(goal))
        _completedGoals.push_back(goal->_pId());
}

bool GoalSaveData::IsGoalComplete(Handle<Goal> goal) const
{
    return CollectionExtensions::Contains(_completedGoals, goal->_pId());
}

void GoalController::Describe(Type<GoalController>& type)
{
    type.Field("_gameGoalData", &GoalController::_gameGoalData);
}

void GoalController::Created()
{
    if (!_instance)
        _instance = this;
}

// Static members outlive the component, so they are emptied by hand. Otherwise the next scene
// would start with this one's active goals and fish counts.
void GoalController::Destroyed()
{
    _goalData = {};
    _goalSaveData.reset();
    _activeGoals.clear();
    _numFishDisplayed = _rfNumFishDisplayed = 0;
    _isInitialised = false;
    if (_instance == this)
        _instance = {};
}

void GoalController::OnStartInitialising()
{
    _initState = InitialisationState::INITIALISING;
    SaveDataFacade::_pOnSave.Add(this, &GoalController::Save);
    // The list and the record must both be there before InitialiseGoals, because WaitingGoals
    // returns nothing while either is missing.
    TakeParkGoals();
    Load();
    InitialiseGoals();

    // Set before the event, so that a listener that asks _pIsInitialised gets true.
    _isInitialised = true;
    _OnInitialised.Raise();
    ParkManager::_OnSwitchPark.Add(this, &GoalController::OnParkChanged);
    _initState = InitialisationState::FINISHED;
}

void GoalController::TakeParkGoals()
{
    _goalData = _gameGoalData ? _gameGoalData->GetParkGoalData(GameController::_pCurrentPark()) : nullptr;
}

// The record covers all parks and is kept, while the active map belongs to the old park and is
// rebuilt. The ready flags are worked out anew from the present state, so a goal whose condition
// held once but no longer does comes back as not ready.
void GoalController::OnParkChanged()
{
    Save();
    _activeGoals.clear();
    Log::Info("{}ParkChanged - {}", LOG_PREFIX, EnumName(GameController::_pCurrentPark()));
    TakeParkGoals();
    InitialiseGoals();
}

void GoalController::Load()
{
    // An empty record comes first, so a missing or unreadable save leaves zero counters and no
    // completed goals instead of no record at all.
    _goalSaveData.emplace();
    const std::string text = SaveDataFacade::GetString(GlobalDefines::SK_GOAL_DATA);
    if (text.empty())
        return;
    try {
        // Read into a local, so that an exception halfway through cannot leave a half-filled
        // record in use.
        GoalSaveData loaded;
        JsonRecords::Read(Ref::To(loaded), Json::Parse(text));
        _goalSaveData = std::move(loaded);
    } catch (const std::exception& error) {
        Log::Error("{} Load failed. {}", LOG_PREFIX, error.what());
    }
}

void GoalController::Save()
{
    if (!_goalSaveData)
        return;
    try {
        SaveDataFacade::SetString(GlobalDefines::SK_GOAL_DATA, JsonRecords::ToText(*_goalSaveData));
    } catch (const std::exception& error) {
        Log::Error("{} Save failed. {}", LOG_PREFIX, error.what());
    }
}

// Returns a list of its own, so callers may activate or complete goals while they walk it. Goals
// without an id are left out, since the record could not tell them apart.
std::vector<Handle<Goal>> GoalController::WaitingGoals()
{
    if (!_goalData || !_goalSaveData)
        return {};
    return CollectionExtensions::FindAll(_goalData->_goals, [](const Handle<Goal>& goal) {
        return goal && !goal->_pId().empty() && !_goalSaveData->IsGoalComplete(goal) && !_activeGoals.contains(goal);
    });
}

// With five waiting goals, the first three become active, even if they are already met, and can
// then be claimed for pay. The fourth and fifth go through TryCompleteNonActiveGoals, which closes
// them unpaid if they are met.
void GoalController::InitialiseGoals()
{
    for (const Handle<Goal>& goal : WaitingGoals()) {
        if (_activeGoals.size() < ACTIVE_GOAL_LIMIT)
            _activeGoals.emplace(goal, IsGoalReadyToClaim(goal));
    }
    TryCompleteNonActiveGoals();
}

void GoalController::TryCompleteNonActiveGoals()
{
    for (const Handle<Goal>& goal : WaitingGoals()) {
        if (IsGoalReadyToClaim(goal))
            _goalSaveData->AddCompletedGoal(goal);
    }
}

void GoalController::CheckGoalsReadyToClaim()
{
    for (const Handle<Goal>& goal : _activeGoals.Keys()) {
        // Looked up again for each goal, because a listener to the event below may have claimed
        // one in the meantime. The flag is set here but not cleared, so a goal stays claimable
        // even if the rating or count falls back later.
        bool* isReady = _activeGoals.Find(goal);
        if (isReady && IsGoalReadyToClaim(goal)) {
            *isReady = true;
            _OnGoalReadyToClaim.Raise(goal);
        }
    }
}

void GoalController::UpdateGoals()
{
    if (!_instance)
        return;
    // Waiting goals are settled before the active ones are announced, so listeners find the record
    // up to date.
    TryCompleteNonActiveGoals();
    CheckGoalsReadyToClaim();
    _GoalsUpdated.Raise();
}

void GoalController::UpdateAccumulativeTracking(EGoalAccumulate accumulate, int value)
{
    if (!_instance)
        return;
    // The park rating has no counter and is read live, so reporting it just runs the update.
    if (int* counter = Counter(accumulate))
        *counter += value;
    UpdateGoals();
}

int* GoalController::Counter(EGoalAccumulate accumulate)
{
    const bool isFirstPark = GameController::_pCurrentPark() == GameController::FIRST_PARK;
    // Comes before the check for the record, as fish counts do not depend on it.
    if (accumulate == EGoalAccumulate::DISPLAY_FISH)
        return isFirstPark ? &_numFishDisplayed : &_rfNumFishDisplayed;
    if (!_goalSaveData)
        return nullptr;
    if (accumulate == EGoalAccumulate::RESEARCH)
        return isFirstPark ? &_goalSaveData->_numResearch : &_goalSaveData->_rfNumResearch;
    if (accumulate == EGoalAccumulate::COLLECT_CONCESSIONS)
        return isFirstPark ? &_goalSaveData->_numConcessions : &_goalSaveData->_rfNumConcessions;
    return nullptr;
}

// No value means that there is nothing to measure, which differs from a measured 0: against a
// target of 0, the former is not met and the latter is.
std::optional<int> GoalController::Measure(const Goal& goal)
{
    if (goal._action == EGoalAction::UPGRADE_ITEM) {
        if (const Handle<AreaItemBase> item = FindItem(goal))
            return item->_pLevel();
    } else if (goal._action == EGoalAction::ACCUMULATE) {
        if (goal._accumulate == EGoalAccumulate::PARK_RATING)
            return ParkManager::_pParkRating();
        const int* counter = Counter(goal._accumulate);
        if (!counter)
            return std::nullopt;
        // With every species of the park found and raised, no dive can start, so a goal of dives is met.
        if (goal._accumulate == EGoalAccumulate::RESEARCH && ResearchManager::_pExists() &&
            ResearchManager::_pInstance()->IsAllResearchComplete())
            return std::max(*counter, goal._target);
        return *counter;
    }
    return std::nullopt;
}

bool GoalController::IsGoalReadyToClaim(Handle<Goal> goal)
{
    if (goal->_action == EGoalAction::PURCHASE_AREA) {
        const Handle<Area> area = FindArea(*goal);
        return area && area->_pIsUnlocked();
    }
    const std::optional<int> reached = Measure(*goal);
    return reached && *reached >= goal->_target;
}

// Reads the flag left by the last update instead of measuring again. A goal that has just been met
// cannot be claimed until UpdateGoals has run.
bool GoalController::CanClaimGoal(Handle<Goal> goal)
{
    const bool* isReady = _activeGoals.Find(goal);
    return isReady && *isReady;
}

bool GoalController::IsAnyGoalReadyToClaim()
{
    return std::ranges::any_of(_activeGoals, [](const auto& entry) { return entry.second; });
}

// A claimable goal implies a loaded record, since the active map is filled from WaitingGoals,
// which is empty without one. With A, B and C active and D waiting, claiming B leaves A, D, C.
bool GoalController::ClaimGoal(Handle<Goal> goal, Handle<Goal>& newGoal)
{
    newGoal = {};
    if (!CanClaimGoal(goal))
        return false;

    // Recorded before it leaves the map. In neither place, it would count as waiting again and
    // could be picked as its own successor.
    _goalSaveData->AddCompletedGoal(goal);
    // Its successor takes its place, as the lists slide it into the claimed one's row, and a list filled again later
    // moves none of its rows.
    const auto place = static_cast<size_t>(std::ranges::distance(_activeGoals.begin(), _activeGoals.find(goal)));
    _activeGoals.erase(goal);
    if (goal->_money > 0)
        CurrencyController::AddMoney(goal->_money);
    if (goal->_gems > 0)
        CurrencyController::AddGems(goal->_gems);

    // Closes met goals before the successor is picked, so the new one is known to be unmet and can
    // start with a false flag.
    TryCompleteNonActiveGoals();
    newGoal = CollectionExtensions::First(WaitingGoals());
    if (newGoal)
        _activeGoals.Add(newGoal, false, place);
    _OnGoalClaimed.Raise(goal);

    if (const Handle<InvestmentManager> investor = InvestmentManager::_pInstance(); investor && goal->_giveExtraReward)
        investor->SetupNewInvestment(goal->_extraReward, true,
                                     investor->GetRandomLocNode(GameController::_pCurrentPark()));
    return true;
}

float GoalController::GetGoalProgress(Handle<Goal> goal)
{
    const std::optional<int> reached = Measure(*goal);
    if (!reached)
        return 0;
    // The casts avoid integer division: 3 of 4 gives 0.75, and 9 of 4 is held at 1. A target of 0
    // or less counts as reached and is not divided by.
    return goal->_target > 0 ? Math::Clamp01(static_cast<float>(*reached) / static_cast<float>(goal->_target)) : 1;
}

std::string GoalController::GetGoalProgressStr(Handle<Goal> goal)
{
    // Measure has no number for an area, so the text is fixed.
    if (goal->_action == EGoalAction::PURCHASE_AREA)
        return "0/1";
    const std::optional<int> reached = Measure(*goal);
    // The count is not capped here, so 12 of 10 reads "12/10" while the bar from GetGoalProgress
    // stops at 1.
    return reached ? fmt::format("{}/{}", *reached, goal->_target) : "";
}

bool GoalController::HasPlace(const Goal& goal)
{
    switch (goal._action) {
    case EGoalAction::PURCHASE_AREA: return static_cast<bool>(FindArea(goal));
    case EGoalAction::UPGRADE_ITEM: return static_cast<bool>(FindItem(goal));
    case EGoalAction::ACCUMULATE: return goal._accumulate == EGoalAccumulate::RESEARCH && ResearchManager::_pExists();
    }
    return false;
}

// Whatever the player was doing is closed first, so the forced press starts from a free park.
// Goals without a place end there, with nothing pressed.
void GoalController::OnGoalSlotCTAPressed(Handle<Goal> goal)
{
    InteractionManager::ForceEndInteraction();
    ScreenHelper::EndScreenFlow(ScreenOverlayResearchSendSub::_pInstance());
    ScreenHelper::EndScreenFlow(ScreenOverlaySpeedUpResearch::_pInstance());

    if (goal->_action == EGoalAction::PURCHASE_AREA) {
        if (const Handle<Area> area = FindArea(*goal))
            InteractionManager::ForceInteractablePress(area);
    } else if (goal->_action == EGoalAction::UPGRADE_ITEM) {
        const Handle<AreaItemBase> item = FindItem(*goal);
        if (!item)
            return;
        InteractionManager::ForceInteractablePress(item->_pArea());
        const Handle<ScreenOverlayArea> panel = ScreenOverlayArea::_pInstance();
        // The upgrade button belongs to the area's panel, so it is pressed only if the area is
        // unlocked and the press above has left that panel showing.
        if (item->_pArea()->_pIsUnlocked() && ScreenHelper::IsScreenShowing(panel))
            panel->ForceUpgradeButtonPress(item);
    } else if (goal->_accumulate == EGoalAccumulate::RESEARCH && ResearchManager::_pExists()) {
        InteractionManager::ForceInteractablePress(ResearchManager::_pInstance());
    }
}

} // namespace Velmor
