/*
 * Hands the ad, reminder, review, booster and purchase types to the type registry, grouped by
 * area.
 */
#include "game/services/GameServiceTypes.h"

#include "game/services/ads/BannerAdChecker.h"
#include "game/services/boosters/AdIncomeBooster.h"
#include "game/services/boosters/AdResearchBooster.h"
#include "game/services/boosters/HudAdBooster.h"
#include "game/services/boosters/ScreenOverlayAdBooster.h"
#include "game/services/products/IAPData.h"
#include "game/services/products/IAPProducts.h"
#include "game/services/reminders/ProjectPushNotifications.h"
#include "game/services/review/ScreenOverlayRateApp.h"

namespace Velmor {

void RegisterGameServiceTypes()
{
    Types::Register<ProjectAdFacade, BannerAdChecker, ProjectPushNotifications, ScreenOverlayRateApp>();
    // AdBooster itself is not listed: its constructor is protected and needs the two save keys, so
    // it exists only as the base of a concrete booster.
    Types::Register<AdIncomeBooster, AdResearchBooster, HudAdBooster, ScreenOverlayAdBooster>();
    Types::Register<IAPData, IAPBase, IAPGems, IAPRemoveAds, IAPOfflineEarnings, IAPEarningBoost, IAPAdvancedResearch,
                    IAPBeginnerBundle, IAPBundle>();
}

} // namespace Velmor
