/*
 * Hands the component classes of the in-game interface to the type registry in one call, grouped
 * roughly by the part of the interface they serve. It keeps no state and creates no components.
 * The classes are passed as template arguments, so each must be declared by one of the headers
 * included here.
 */
#include "game/ui/HudTypes.h"

#include "game/ui/area/AreaTab.h"
#include "game/ui/area/ScreenOverlayArea.h"
#include "game/ui/day/ScreenOverlayReports.h"
#include "game/ui/day/ScreenOverlaySceneFader.h"
#include "game/ui/day/ScreenOverlayScheduleView.h"
#include "game/ui/hud/GemExplosion.h"
#include "game/ui/hud/HudCounters.h"
#include "game/ui/hud/HudDailyRewards.h"
#include "game/ui/hud/HudEntryButtons.h"
#include "game/ui/hud/HudGameTime.h"
#include "game/ui/hud/HudGems.h"
#include "game/ui/hud/HudGoalsController.h"
#include "game/ui/hud/HudMoney.h"
#include "game/ui/hud/HudResearch.h"
#include "game/ui/hud/ProgressPopupHud.h"
#include "game/ui/hud/ScreenHud.h"
#include "game/ui/hud/ScreenLayerEffects.h"
#include "game/ui/hud/ScreenLayerGully.h"
#include "game/ui/world/ControllerTips.h"
#include "game/ui/world/Emoji.h"
#include "game/ui/world/FloatingItem.h"
#include "game/ui/world/LookAtCamera.h"
#include "game/ui/world/MoneyGeneratorPopup.h"
#include "game/ui/world/MoneyPayment.h"
#include "game/ui/world/ProgressPopup.h"
#include "game/ui/world/TipEmojiPopup.h"
#include "game/ui/world/TouchTarget.h"
#include "game/ui/world/ViewComponents.h"

namespace Velmor {

// A new component of these parts belongs in one of the lists below. Classes such as AreaTab also
// carry a static Describe, which ties field and method names to their members.
void RegisterHudTypes()
{
    Types::Register<ScreenHud, ScreenLayerEffects, ScreenLayerGully, GemExplosion, ProgressPopupHud>();
    Types::Register<HudMoney, HudGems, HudParkRating, HudGameTime, HudEarningsBoost, MoneyHud, GemsHud>();
    Types::Register<HudResearch, HudDailyRewards, HudGoals, HudGoalsController, HudFishpedia, HudShop, HudMap,
                    HudSettings>();
    // AreaUpgradeContent, AreaUpgradeButton and PurchaseOrUpgradeButton have no include of their
    // own here; they arrive through another header.
    Types::Register<ScreenOverlayArea, AreaUpgradeContent, AreaUpgradeButton, PurchaseOrUpgradeButton, AreaTab>();
    Types::Register<ScreenOverlayReports, ScreenOverlayScheduleView, ScreenOverlaySceneFader>();
    Types::Register<ControllerTips, Emoji, TipEmojiPopup, MoneyGeneratorPopup, MoneyPayment, ProgressPopup>();
    Types::Register<LookAtCamera, RotateY, RenderDepth, MakeAudioListenerFollowThisOnAwake, TouchTarget,
                    FloatingItem>();
}

} // namespace Velmor
