#pragma once

#include "engine/boot/InitialisationProxy.h"
#include "game/progression/goals/Goal.h"
#include "platform/base/OrderedMap.h"

namespace Velmor {

/// The goals that are done, and the counters that outlast a run. Every park but the first shares the `_rf` ones.
struct GoalSaveData {
    static void Describe(Type<GoalSaveData>& type);

    void AddCompletedGoal(Handle<Goal> goal);
    bool IsGoalComplete(Handle<Goal> goal) const;

    std::vector<std::string> _completedGoals;
    int _numResearch = 0;
    int _numConcessions = 0;
    int _rfNumResearch = 0;
    int _rfNumConcessions = 0;
};

/// Keeps the first few open goals of the park active, and pays them when they are claimed. A goal that is met before
/// its turn is done without pay. The state is class-wide and goes with the park's scene.
class GoalController : public Component, public InitialisationProxy::ITarget {
public:
    /// Each with whether it is ready to claim.
    using ActiveGoals = OrderedMap<Handle<Goal>, bool>;

    static constexpr size_t ACTIVE_GOAL_LIMIT = 3;

    static void Describe(Type<GoalController>& type);
    void OnStartInitialising() override;

    static Handle<GoalController> _pInstance() { return _instance; }
    static bool _pIsInitialised() { return _isInitialised; }
    static bool _pHasGoalData() { return static_cast<bool>(_goalData); }
    static bool _pIsAllGoalsComplete() { return _activeGoals.empty(); }
    static const ActiveGoals& GetActiveGoals() { return _activeGoals; }

    static void UpdateGoals();
    static void UpdateAccumulativeTracking(EGoalAccumulate accumulate, int value);

    /// Whether its condition holds now.
    static bool IsGoalReadyToClaim(Handle<Goal> goal);
    /// Whether it is active, and its condition has held at some update.
    static bool CanClaimGoal(Handle<Goal> goal);
    static bool IsAnyGoalReadyToClaim();
    /// Pays it and puts `newGoal`, if there is one, in its place. False, with nothing done, when it cannot be claimed.
    static bool ClaimGoal(Handle<Goal> goal, Handle<Goal>& newGoal);

    /// From 0 to 1.
    static float GetGoalProgress(Handle<Goal> goal);
    static std::string GetGoalProgressStr(Handle<Goal> goal);
    /// Whether the goal has a place in the park where it is worked on: an area, an item or the submarine. Stands,
    /// shown animals and the rating are all over the park.
    static bool HasPlace(const Goal& goal);
    /// Takes the player to where the goal is worked on.
    static void OnGoalSlotCTAPressed(Handle<Goal> goal);

    inline static Event<> _OnInitialised;
    /// At every update for as long as the goal is ready.
    inline static Event<Handle<Goal>> _OnGoalReadyToClaim;
    /// Its successor is active by then.
    inline static Event<Handle<Goal>> _OnGoalClaimed;
    inline static Event<> _GoalsUpdated;

private:
    void Created() override;
    void Destroyed() override;
    void Save();
    void OnParkChanged();
    void TakeParkGoals();

    static void Load();
    static void InitialiseGoals();
    static void TryCompleteNonActiveGoals();
    static void CheckGoalsReadyToClaim();
    /// Those that are neither done nor active, in order.
    static std::vector<Handle<Goal>> WaitingGoals();
    /// Null for the rating, and for a saved counter before the load.
    static int* Counter(EGoalAccumulate accumulate);
    /// The level or count that is held against the target; none for an area, or an item that the park lacks.
    static std::optional<int> Measure(const Goal& goal);

    inline static Handle<GoalController> _instance;
    inline static Handle<GoalData> _goalData;
    inline static std::optional<GoalSaveData> _goalSaveData;
    inline static ActiveGoals _activeGoals;
    /// Counted afresh by the items at each load.
    inline static int _numFishDisplayed = 0;
    inline static int _rfNumFishDisplayed = 0;
    inline static bool _isInitialised = false;

    Handle<GameGoalData> _gameGoalData;
};

} // namespace Velmor
