/*
 * Makes the progression types known to the type registry in one call, grouped by feature. The
 * groups mix data types that describe their fields, such as DailyReward, with components such as
 * DailyRewardManager, which declares no Describe of its own.
 */
#include "game/progression/ProgressionTypes.h"

#include "game/progression/buffs/BuffController.h"
#include "game/progression/daily/DailyRewardData.h"
#include "game/progression/daily/DailyRewardManager.h"
#include "game/progression/goals/CampaignGoal.h"
#include "game/progression/goals/GoalController.h"
#include "game/progression/investments/InvestmentManager.h"
#include "game/progression/offers/RotatingFishXpData.h"
#include "game/progression/offers/RotatingFishXpManager.h"
#include "game/progression/research/ResearchData.h"
#include "game/progression/research/ResearchManager.h"

namespace Velmor {

void RegisterProgressionTypes()
{
    Types::Register<ResearchData, ResearchManager>();
    Types::Register<Goal, GoalData, GameGoalData, CampaignGoal, GoalController, InvestmentManager>();
    Types::Register<DailyReward, DailyRewardData, DailyRewardManager>();
    Types::Register<RotatingFishXpData, RotatingFishXpManager, BuffController>();
}

} // namespace Velmor
