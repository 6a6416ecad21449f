/*
 * Registers the overlay screens with the type system, together with the slots, tabs and other
 * parts they are built from. The calls are grouped by feature, much as the headers are grouped by
 * folder. A new overlay type needs its header here and its name in one of the calls.
 */
#include "game/ui/screens/OverlayTypes.h"

#include "game/ui/screens/ParkCover.h"
#include "game/ui/screens/goals/GoalSlot.h"
#include "game/ui/screens/goals/ScreenOverlayGoalComplete.h"
#include "game/ui/screens/goals/ScreenOverlayGoals.h"
#include "game/ui/screens/info/EventScheduleSlot.h"
#include "game/ui/screens/info/ScreenOverlayCutsceneSkip.h"
#include "game/ui/screens/info/ScreenOverlayEarningsBoosts.h"
#include "game/ui/screens/info/ScreenOverlaySettings.h"
#include "game/ui/screens/info/ScreenOverlayToolTip.h"
#include "game/ui/screens/map/MapParkSlot.h"
#include "game/ui/screens/map/ScreenOverlayMap.h"
#include "game/ui/screens/research/FishpediaSlot.h"
#include "game/ui/screens/research/ScreenOverlayFishpedia.h"
#include "game/ui/screens/research/ScreenOverlayResearchRewards.h"
#include "game/ui/screens/research/ScreenOverlayResearchSendSub.h"
#include "game/ui/screens/research/ScreenOverlaySpeedUpResearch.h"
#include "game/ui/screens/rewards/DailyRewardUISlot.h"
#include "game/ui/screens/rewards/ScreenOverlayDailyRewards.h"
#include "game/ui/screens/rewards/ScreenOverlayGullyReward.h"
#include "game/ui/screens/rewards/ScreenOverlayOfflineEarnings.h"
#include "game/ui/screens/shop/ScreenOverlayShop.h"
#include "game/ui/screens/shop/ShopInvestorSupport.h"
#include "game/ui/screens/shop/ShopOfflineEarningsProgress.h"
#include "game/ui/screens/shop/ShopRotatingFishXp.h"
#include "game/ui/screens/shop/ShopTab.h"

namespace Velmor {

void RegisterOverlayTypes()
{
    // Not a screen but the marker component that `IsParkCovered` looks for on the screens that
    // show.
    Types::Register<ParkCover>();
    Types::Register<ScreenOverlayGullyReward, ScreenOverlayOfflineEarnings, ScreenOverlayDailyRewards,
                    DailyRewardUISlot>();
    Types::Register<ScreenOverlayResearchSendSub, ScreenOverlaySpeedUpResearch, ScreenOverlayResearchRewards>();
    // Here, as with the goals and the map, the screen is registered along with its slot type.
    Types::Register<ScreenOverlayFishpedia, FishpediaSlot>();
    Types::Register<ScreenOverlayGoals, ScreenOverlayGoalComplete, GoalSlot>();
    Types::Register<ScreenOverlayMap, MapParkSlot>();
    // `ShopBookmark` and `ShopRotatingFishXpSlot` have no header of their own in the list above;
    // their declarations come in through the headers that are there.
    Types::Register<ScreenOverlayShop, ShopTab, ShopBookmark, ShopInvestorSupport, ShopRotatingFishXp,
                    ShopRotatingFishXpSlot, ShopOfflineEarningsProgress>();
    Types::Register<ScreenOverlaySettings, ScreenOverlayToolTip, ScreenOverlayCutsceneSkip, ScreenOverlayEarningsBoosts,
                    EventScheduleSlot>();
}

} // namespace Velmor
