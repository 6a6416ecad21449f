/*
 * Plays four lessons as coroutines: the first visitors' arrival, building the rock pool, buying
 * its rocks and watching a feeding. From the second on, CanStart asks for the lesson before it to
 * be complete, which fixes their order. Module then goes through the steps one by one, locking
 * input around the dialogs, and ends in Finish. The feeding lesson also listens for the end of
 * scheduled shows between OnStart and OnFinish, and its Module waits on the flag which that
 * listener sets.
 */
#include "game/tutorial/lessons/FirstDayLessons.h"

#include "engine/ui/sound/SoundFacade.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/camera/CameraController.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/hub/ParkManager.h"
#include "game/park/pools/ObjectPool.h"
#include "game/park/visitors/VisitorSpawner.h"
#include "game/tutorial/FtueCameraController.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/screens/ParkCover.h"

namespace Velmor {

namespace {

constexpr const char* ROCK_POOL_ROCKS_NAME = "ROCKPOOL_ROCK";
// Tells SelectItem which item to pick, while ROCK_POOL_ROCKS_NAME fetches the one to buy. Both
// must mean the same item, or the player would select one and be led to buy another.
constexpr int ROCK_ITEM_INDEX = 1;
/// The minute of each hour at which the visitors' vehicle sets off.
constexpr int VEHICLE_MINUTE = 45;

} // namespace

// Arrival

bool FtueModuleInitial::CanStart()
{
    return !IsCutscenePlaying();
}

void FtueModuleInitial::OnStart()
{
    // The block is held in this lesson's name, so OnFinish has to release it with the same key.
    CameraController::BlockCamera(this);
}

void FtueModuleInitial::OnFinish()
{
    CameraController::UnBlockCamera(this);
}

Routine FtueModuleInitial::Module()
{
    co_await WaitForHud();
    ParkManager::OnInitialFtueStart();
    LockToDialog();
    BlockAllInteractables();
    Velmor::ObjectPool::ReturnAllVisitorsToPool();
    co_await Seconds(1);
    co_await Say({{DIALOG_1_LOCAL, HAPPY}, {DIALOG_2_LOCAL, NEUTRAL}});

    VisitorSpawner::TrySpawnVehicle(VEHICLE_MINUTE);
    // The camera shot below takes the vehicle as its target, so the lesson waits until there is
    // one.
    co_await Until([] { return static_cast<bool>(VisitorSpawner::_pVehicle()); });
    co_await Seconds(1);
    if (FtueCameraController::_pExists())
        FtueCameraController::_pInstance()->SetCamera(FtueCameraController::ECamera::INITIAL,
                                                      VisitorSpawner::_pVehicle());
    if (SoundFacade::_pExists())
        SoundFacade::_pInstance()->PlayOneShotSFX("CAR");
    co_await Seconds(5);

    VisitorSpawner::SpawnVisitorsAtEntrance();
    ParkManager::SwitchState(EParkState::BEGIN_NEW_DAY);
    CameraController::_pInstance()->ResetCamera();
    co_await Seconds(4);
    co_await Say({{DIALOG_3_LOCAL, HAPPY}, {DIALOG_4_LOCAL, LAUGH}});
    Finish();
}

// Building

bool FtueModuleBuilding::CanStart()
{
    return IsParkIdle() && FtueController::IsModuleComplete(EModuleType::INITIAL) &&
           CanTeachBuilding(ParkManager::GetArea(ROCK_POOL_AREA_NAME));
}

Routine FtueModuleBuilding::Module()
{
    const Handle<Area> rockPool = ParkManager::GetArea(ROCK_POOL_AREA_NAME);
    co_await Seconds(2);
    co_await WaitForHud();
    // The plot's state is tested again because it may have changed during the waits above; with
    // nothing left to build, the lesson ends without a word.
    if (!IsAwaitingBuilding(rockPool))
        co_return Finish();

    BlockCamera();
    BlockAllInteractables();
    co_await Say({{DIALOG_1_LOCAL, NEUTRAL}, {DIALOG_2_LOCAL, HAPPY}});
    co_await TapArea(rockPool);
    co_await BuildForFree(rockPool);
    co_await UntilBuilt(rockPool);
    DisableAllButtons();
    co_await Seconds(0.5);
    co_await OpenBuiltArea(rockPool);
    co_await Say({{DIALOG_3_LOCAL, LAUGH}});
    Finish();
}

// Upgrading

bool FtueModuleUpgrade::CanStart()
{
    if (!IsParkIdle() || !FtueController::IsModuleComplete(EModuleType::BUILDING) || !IsAreaOpen(ROCK_POOL_AREA_NAME))
        return false;
    const Handle<AreaItemBase> rocks = ParkManager::GetAreaItemById(ROCK_POOL_ROCKS_NAME);
    if (!rocks)
        return false;
    // Rocks already unlocked or at their top level leave nothing to teach, so the answer is then
    // whatever Skip() returns.
    return rocks->_pIsUnlocked() || rocks->_pIsMaxLevel() ? Skip() : true;
}

Routine FtueModuleUpgrade::Module()
{
    // Comes before the two-second wait, which would otherwise leave the park open to taps until
    // the dialog.
    BlockAllInteractables();
    co_await Seconds(2);
    co_await WaitForHud();
    BlockCamera();
    BlockAllInteractables();
    co_await Say({{DIALOG_1_LOCAL, NEUTRAL}, {DIALOG_2_LOCAL, HAPPY}});

    co_await TapArea(ParkManager::GetArea(ROCK_POOL_AREA_NAME));
    co_await SelectItem(ROCK_ITEM_INDEX);
    co_await BuyForFree(ParkManager::GetAreaItemById(ROCK_POOL_ROCKS_NAME));
    DisableAllButtons();
    co_await Seconds(1);
    co_await CloseAreaPanel();
    co_await Say({{DIALOG_3_LOCAL, HAPPY}, {DIALOG_4_LOCAL, HAPPY}, {DIALOG_5_LOCAL, LAUGH}});
    Finish();
}

// Feeding

bool FtueModuleFeeding::CanStart()
{
    return IsParkIdle() && FtueController::IsModuleComplete(EModuleType::UPGRADE) && IsShowOnIn(ROCK_POOL_AREA_NAME);
}

void FtueModuleFeeding::OnStart()
{
    _hasEventEnded = false;
    ParkManager::_OnScheduleEventEnd.Add(this, [this](const ScheduledParkEvent& show) {
        // Once true, the flag stays true: a later show in another area gives false here, and the
        // "or" keeps the earlier result for Module to find.
        _hasEventEnded = _hasEventEnded || IsShowIn(show, ROCK_POOL_AREA_NAME);
    });
}

void FtueModuleFeeding::OnFinish()
{
    FtueModuleBase::OnFinish();
    // The handler captures this lesson, so it must not stay subscribed once the lesson is over.
    ParkManager::_OnScheduleEventEnd.RemoveAll(this);
}

Routine FtueModuleFeeding::Module()
{
    // Counted as complete at the start and not at the end, so a lesson broken off halfway counts
    // as done too.
    FtueController::CompleteModule(*this);
    co_await WaitForHud();

    // The show may have ended while the HUD was awaited. The explanation is then passed over and
    // at most the closing line is left.
    if (!_hasEventEnded) {
        InteractionManager::ForceEndInteraction();
        BlockCamera();
        ParkManager::PauseTime(false);
        BlockAllInteractables();
        co_await Say({{DIALOG_1_LOCAL, HAPPY}, {DIALOG_2_LOCAL, NEUTRAL}, {DIALOG_3_LOCAL, HAPPY}});

        MoveCameraTo(ROCK_POOL_AREA_NAME);
        UnBlockCamera();
        EnableAllButtons();
        // Time has to run again before the wait below, which lasts until the scheduled show has
        // ended.
        ParkManager::UnPauseTime();
        co_await Until([this] { return _hasEventEnded; });
    }

    if (ParkCover::IsPlayerFree())
        co_await Say({{DIALOG_4_LOCAL, HAPPY}});
    Finish();
}

} // namespace Velmor
