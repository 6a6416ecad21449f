/*
 * Hands the lifecycle types to the type registry and runs two static start-up hooks, through two
 * separate entry points. Neither function calls the other or keeps state here, so the caller
 * decides when each one runs.
 */
#include "engine/lifecycle/LifecycleTypes.h"

#include "engine/lifecycle/app/AppOpenCloseEvents.h"
#include "engine/lifecycle/app/AppSessionEvents.h"
#include "engine/lifecycle/app/FirstLaunchChecker.h"
#include "engine/lifecycle/frame/CorountineHelper.h"
#include "engine/lifecycle/frame/RunFromMain.h"
#include "engine/lifecycle/frame/StaticMonoBehaviourMessages.h"
#include "engine/lifecycle/frame/UpdateForwarder.h"
#include "engine/lifecycle/pools/BasicPrefabInstantiator.h"
#include "engine/lifecycle/pools/ObjectDisabler.h"
#include "engine/lifecycle/pools/ObjectSpawner.h"
#include "engine/lifecycle/pools/PoolItem.h"
#include "engine/lifecycle/singletons/BrellowScriptableObjectReference.h"
#include "engine/lifecycle/time/InternetTime.h"
#include "engine/lifecycle/time/SafeTimer.h"
#include "engine/lifecycle/time/TimedEventController.h"
#include "engine/lifecycle/web/HyperlinkHandler.h"

namespace BrellowEngine {

// The lists follow the folders: app, frame and pools, then singletons, web and time together.
// PrefabPool has no header of its own name above, so its declaration arrives through one of the
// others.
void RegisterLifecycleTypes()
{
    Types::Register<AppOpenCloseEvents, AppSessionEvents, FirstLaunchChecker>();
    Types::Register<CorountineHelper, RunFromMain, UpdateForwarder>();
    Types::Register<BasicPrefabInstantiator, ObjectDisabler, ObjectSpawner, PoolItem, PrefabPool>();
    Types::Register<BrellowScriptableObjectReference, HyperlinkHandler, InternetTime, TimedEventController>();
}

void RunLifecycleLoadHooks()
{
    SafeTimer::StaticInit();
    StaticMonoBehaviourMessages::Init();
}

} // namespace BrellowEngine
