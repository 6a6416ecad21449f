/*
 * Teaches the player to build the burger stand: a talk, a tap on the plot, a free build and the
 * opening of the finished area.
 */
#include "game/tutorial/lessons/FtueModuleConcessionStand.h"

#include "game/park/areas/Area.h"
#include "game/park/hub/ParkManager.h"

namespace Velmor {

namespace {

constexpr const char* BURGERS_AREA_NAME = "BURGERS";
constexpr Vec3 ARROW_OFFSET{1, 0, -4};

} // namespace

bool FtueModuleConcessionStand::CanStart()
{
    // With one day completed the last test still fails; with two it passes.
    return IsParkIdle() && CanTeachBuilding(ParkManager::GetArea(BURGERS_AREA_NAME)) &&
           ParkManager::_pNumDaysCompleted() > 1;
}

Routine FtueModuleConcessionStand::Module()
{
    const Handle<Area> stand = ParkManager::GetArea(BURGERS_AREA_NAME);
    co_await WaitForHud();
    if (!IsAwaitingBuilding(stand))
        co_return Finish();

    BlockAllInteractables();
    BlockCamera();
    co_await Say({{DIALOG_1_LOCAL, NEUTRAL}, {DIALOG_2_LOCAL, HAPPY}});
    co_await TapArea(stand, ARROW_OFFSET);
    co_await BuildForFree(stand);

    // The camera is free while the stand is being built. The player may have moved it far away, so
    // it is blocked again and brought back before the opening.
    UnBlockCamera();
    co_await UntilBuilt(stand);
    co_await WaitForHud();
    BlockCamera();
    MoveCameraTo(BURGERS_AREA_NAME);
    DisableAllButtons();
    co_await Seconds(2);
    co_await OpenBuiltArea(stand);
    co_await Say({{DIALOG_3_LOCAL, LAUGH}});
    Finish();
}

} // namespace Velmor
