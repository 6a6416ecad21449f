#include "services/ServiceTypes.h"

#include "engine/lifecycle/LifecycleHooks.h"
#include "services/ads/AdFacadeSettings.h"
#include "services/ads/RewardVideoAdButtonHelper.h"
#include "services/ads/systems/AdSystem_FacebookAudienceNetwork.h"
#include "services/ads/systems/AdSystem_IronSource.h"
#include "services/ads/systems/AdSystem_NoAds.h"
#include "services/analytics/AnalyticsFacade.h"
#include "services/analytics/systems/AnalyticsSystem_Firebase.h"
#include "services/analytics/systems/AnalyticsSystem_GameAnalytics.h"
#include "services/analytics/systems/AnalyticsSystem_Singular.h"
#include "services/notifications/LocalPushNotificationsFacade.h"
#include "services/review/InAppReviewFacade.h"
#include "services/tracking/iOSAppTrackingFacade.h"

namespace BrellowEngine {

void RegisterServiceTypes()
{
    Types::Register<AdFacade, AdFacadeSettings, RewardVideoAdButtonHelper>();
    Types::Register<AdSystem_IronSource, AdSystem_FacebookAudienceNetwork, AdSystem_NoAds>();
    Types::Register<AnalyticsFacade, AnalyticsSystem_Firebase, AnalyticsSystem_Singular,
                    AnalyticsSystem_GameAnalytics>();
    Types::Register<LocalPushNotificationsFacade, LocalPushNotificationsSettings>();
    Types::Register<InAppReviewFacadeInitializer, iOSAppTrackingFacade, iOSAppTrackingFacadeRuntimeSettings>();

    LifecycleHooks::isShowingFullScreenAd = [] {
        return AdFacade::_pInstance() && AdFacade::_pInstance()->_pIsShowingFullScreenAd();
    };
}

} // namespace BrellowEngine
