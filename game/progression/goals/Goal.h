#pragma once

#include "engine/lifecycle/singletons/ScriptableObjectWithId.h"
#include "game/GameDefines.h"

namespace Platform {
class Sprite;
}

namespace Velmor {

class AreaData;
class AreaItemData;

enum class EGoalAction { PURCHASE_AREA, UPGRADE_ITEM, ACCUMULATE };
enum class EGoalAccumulate { RESEARCH, DISPLAY_FISH, COLLECT_CONCESSIONS, PARK_RATING };

/// Something for the player to reach, and what it pays. Saves know it by its id.
class Goal : public ScriptableObjectWithId {
public:
    using EGoalAction = Velmor::EGoalAction;
    using EGoalAccumulate = Velmor::EGoalAccumulate;

    static void Describe(Type<Goal>& type);

    /// In the text, {X} stands for the target, {A} for the area and {B} for the item.
    std::string GetDescription() const;

    EGoalAction _action = EGoalAction::PURCHASE_AREA;
    EGoalAccumulate _accumulate = EGoalAccumulate::RESEARCH;
    Handle<AreaData> _area;
    Handle<AreaItemData> _areaItem;
    int _target = 0;
    std::string _description;
    std::string _descriptionNode;
    Handle<Sprite> _icon;
    double _money = 0;
    double _gems = 0;
    /// Whether claiming it also brings an investment, and of how much.
    bool _giveExtraReward = false;
    double _extraReward = 0;
};

/// One park's goals, in order.
class GoalData : public Asset {
public:
    static void Describe(Type<GoalData>& type);

    /// 0 for a goal that is not in the list.
    int GetGoalIndex(Handle<Goal> goal) const;
    void AddGoal(Handle<Goal> goal) { _goals.push_back(goal); }

    std::vector<Handle<Goal>> _goals;
};

class GameGoalData : public Asset {
public:
    struct ParkGoals {
        static void Describe(Type<ParkGoals>& type);

        EPark _park = EPark::OCEAN_BAY;
        Handle<GoalData> _goalData;
    };

    static void Describe(Type<GameGoalData>& type);

    Handle<GoalData> GetParkGoalData(EPark park) const;

    std::vector<ParkGoals> _parkGoals;
};

} // namespace Velmor
