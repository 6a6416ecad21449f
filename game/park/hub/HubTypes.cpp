/*
 * Registers the hub's types with the engine's type registry and fills in two lifecycle hooks, all
 * in one call. Neither step needs a live park: the registry gets types, and the hooks get the
 * addresses of functions.
 */
#include "game/park/hub/HubTypes.h"

#include "engine/lifecycle/LifecycleHooks.h"
#include "game/park/camera/CameraController.h"
#include "game/park/camera/CameraPositionData.h"
#include "game/park/camera/CullingGroupMember.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/camera/ParkOwner.h"
#include "game/park/cutscenes/CutsceneDropFish.h"
#include "game/park/cutscenes/CutsceneManager.h"
#include "game/park/cutscenes/CutsceneSub.h"
#include "game/park/cutscenes/SubCharacter.h"
#include "game/park/cutscenes/Submarine.h"
#include "game/park/data/GameData.h"
#include "game/park/gull/Gully.h"
#include "game/park/gull/GullyManager.h"
#include "game/park/gull/GullyPath.h"
#include "game/park/gull/GullyRewardSegment.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/park/hub/Zone.h"
#include "game/park/pools/ObjectPool.h"
#include "game/progression/wallet/CurrencyController.h"

namespace Velmor {

void RegisterHubTypes()
{
    Types::Register<GameData, GlobalData, ParkData, TimeData, ZoneData>();
    Types::Register<GameController, CurrencyController, ParkManager, Zone, ObjectPool>();
    Types::Register<CameraController, CameraPositionData, InteractionManager, ParkOwner>();
    Types::Register<CullingGroupManager, CullingGroupMember>();
    Types::Register<CutsceneManager, CutsceneSubOut, CutsceneSubIn, CutsceneDropFish, Submarine, SubCharacter>();
    Types::Register<GullyManager, Gully, GullyPath, GullyRewardSegment>();

    // LifecycleHooks belongs to the engine, which reaches the game through these pointers instead
    // of including its headers. Nothing is called here, so neither the hub nor a pool has to exist
    // yet. The signatures must go on matching the hook types.
    LifecycleHooks::hasGameHandledFirstOpen = &ParkManager::_pHasHandledFirstOpen;
    LifecycleHooks::returnToGamePool = &ObjectPool::ReturnToPool;
}

} // namespace Velmor
