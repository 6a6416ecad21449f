/*
 * Registers the types for ads, analytics, notifications, reviews and tracking with `Types`, and
 * gives the engine's lifecycle code a way to ask whether a full-screen ad is showing. The hook is
 * a function that is set from here, so the lifecycle code can ask without naming `AdFacade`.
 */
#include "services/ServiceTypes.h"

#include "engine/lifecycle/LifecycleHooks.h"
#include "services/ads/AdFacadeSettings.h"
#include "services/ads/RewardVideoAdButtonHelper.h"
#include "services/ads/systems/AdSystem_FacebookAudienceNetwork.h"
#include "services/ads/systems/AdSystem_FakeAds.h"
#include "services/ads/systems/AdSystem_IronSource.h"
#include "services/ads/systems/AdSystem_NoAds.h"
#include "services/ads/systems/FakeAds.h"
#include "services/ads/systems/dormant/AdSystem_Tapjoy.h"
#include "services/ads/systems/dormant/DormantAdSystems.h"
#include "services/analytics/AnalyticsFacade.h"
#include "services/analytics/systems/AnalyticsSystem_Firebase.h"
#include "services/analytics/systems/AnalyticsSystem_GameAnalytics.h"
#include "services/analytics/systems/AnalyticsSystem_Singular.h"
#include "services/analytics/systems/stubs/AttributionStubs.h"
#include "services/analytics/systems/stubs/EventStubs.h"
#include "services/notifications/LocalPushNotificationsFacade.h"
#include "services/review/InAppReviewFacade.h"
#include "services/tracking/iOSAppTrackingFacade.h"

namespace BrellowEngine {

void RegisterServiceTypes()
{
    // Registration goes by these explicit lists: a service type that is added to the program but
    // not to one of them is not registered by this function.
    Types::Register<AdFacade, AdFacadeSettings, RewardVideoAdButtonHelper>();
    Types::Register<AdSystem_IronSource, AdSystem_FacebookAudienceNetwork, AdSystem_NoAds>();
    Types::Register<AdSystem_FakeAds, FakeAds, AdSystem_Tapjoy, TapjoyFacadeSettings>();
    Types::Register<AdSystem_TapDaq, AdSystem_Adincube, AdSystem_AppLovin, AdSystem_EngineAds>();
    Types::Register<AnalyticsFacade, AnalyticsSystem_Firebase, AnalyticsSystem_Singular,
                    AnalyticsSystem_GameAnalytics>();
    Types::Register<AnalyticsSystem_Adjust, AnalyticsSystem_AppsFlyer, AnalyticsSystem_FacebookAnalytics>();
    Types::Register<AnalyticsSystem_Amplitude, AnalyticsSystem_DeltaDNA, AnalyticsSystem_Flurry,
                    AnalyticsSystem_ByteBrew>();
    Types::Register<AnalyticsSystem_EngineAnalytics, AnalyticsSystem_LionKit, AnalyticsSystem_LionSuite>();
    Types::Register<LocalPushNotificationsFacade, LocalPushNotificationsSettings>();
    Types::Register<InAppReviewFacadeInitializer, iOSAppTrackingFacade, iOSAppTrackingFacadeRuntimeSettings>();

    // The facade is looked up at each call and not captured, so the hook can be set before an
    // instance exists. While there is none, the null check makes the answer false.
    LifecycleHooks::isShowingFullScreenAd = [] {
        return AdFacade::_pInstance() && AdFacade::_pInstance()->_pIsShowingFullScreenAd();
    };
}

} // namespace BrellowEngine
