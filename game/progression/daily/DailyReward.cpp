/*
 * Describes a daily reward to the type system: the base type comes first, then each field is tied
 * to the name it goes by there.
 */
#include "game/progression/daily/DailyReward.h"

#include "platform/ui/Sprite.h"

namespace Velmor {

void DailyReward::Describe(Type<DailyReward>& type)
{
    type.Base<ScriptableObjectWithId>();
    type.Field("_icon", &DailyReward::_icon);
    type.Field("_gems", &DailyReward::_gems);
    type.Field("_numHoursIncome", &DailyReward::_numHoursIncome);
    type.Field("_researchPoints", &DailyReward::_researchPoints);
    type.Field("_newFishDiscovery", &DailyReward::_newFishDiscovery);
    type.Field("_fallbackRewards", &DailyReward::_fallbackRewards);
}

} // namespace Velmor
