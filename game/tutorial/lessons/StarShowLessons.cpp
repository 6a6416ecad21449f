/*
 * Teaches the star show arena in three lessons: starting its construction, opening it and buying
 * an item, and watching a show. Each CanStart looks at the state of the arena as well as the park,
 * so the lessons take their turns by how far the arena has got and do not call one another. The
 * first two disable the buttons and walk the player through awaited taps and free purchases; the
 * last only talks and moves the camera.
 */
#include "game/tutorial/lessons/StarShowLessons.h"

#include "game/park/areas/Area.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/hub/ParkManager.h"
#include "game/tutorial/FtueController.h"
#include "game/tutorial/lessons/FtueModuleTips.h"
#include "game/ui/area/ScreenOverlayArea.h"

namespace Velmor {

namespace {

constexpr const char* STAR_SHOW_AREA_NAME = "STAR_SHOW";
constexpr const char* STAR_SHOW_HOOP_ITEM = "STAR_SHOW_HOOPS";
// The hoops are selected by this position but bought by their id, so the two must mean the same
// item.
constexpr int HOOP_ITEM_INDEX = 0;
constexpr Vec3 ARROW_OFFSET{12, 0, -8};

} // namespace

// Building the arena

bool FtueModuleStarShowBuild::CanStart()
{
    return IsParkIdle() && CanTeachBuilding(ParkManager::GetArea(STAR_SHOW_AREA_NAME)) &&
           FtueController::IsModuleComplete(EModuleType::REPORTS) && ParkManager::_pNumDaysCompleted() > 0;
}

Routine FtueModuleStarShowBuild::Module()
{
    const Handle<Area> arena = ParkManager::GetArea(STAR_SHOW_AREA_NAME);
    co_await WaitForHud();
    co_await While(&FtueModuleTips::_pTipsFtueShowing);
    // The waits above can span many frames, in which the arena may change, so what CanStart saw is
    // tested again.
    if (!IsAwaitingBuilding(arena))
        co_return Finish();

    BlockAllInteractables();
    DisableAllButtons();
    BlockCamera();
    co_await Seconds(1);
    co_await Say({{DIALOG_1_LOCAL, HAPPY}, {DIALOG_2_LOCAL, LAUGH}});
    co_await TapArea(arena, ARROW_OFFSET);
    co_await BuildForFree(arena);
    co_await Say({{DIALOG_3_LOCAL, HAPPY}});
    co_await Seconds(2);
    Finish();
}

// Its hoops

bool FtueModuleStarShowHoop::CanStart()
{
    const Handle<Area> arena = IsParkIdle() ? ParkManager::GetArea(STAR_SHOW_AREA_NAME) : nullptr;
    if (!arena)
        return false;
    if (arena->_pIsUnlocked())
        return Skip();
    const Handle<ConstructionManager> sign = arena->_pConstructionManager();
    // The lesson needs the state between two others: construction is done, but the arena is not
    // yet unlocked. The item must exist too, since Module buys it.
    return sign && sign->_pState() == ConstructionManager::EState::READY &&
           ParkManager::GetAreaItemById(STAR_SHOW_HOOP_ITEM);
}

Routine FtueModuleStarShowHoop::Module()
{
    const Handle<Area> arena = ParkManager::GetArea(STAR_SHOW_AREA_NAME);
    co_await WaitForHud();
    if (!arena)
        co_return Finish();

    BlockAllInteractables();
    DisableAllButtons();
    BlockCamera();
    MoveCameraTo(STAR_SHOW_AREA_NAME);
    co_await Seconds(2);
    // Disabled a second time, to catch buttons that were enabled during the camera move.
    DisableAllButtons();
    co_await Seconds(0.5);
    co_await OpenBuiltArea(arena);

    co_await Say({{DIALOG_1_LOCAL, GRUMPY}, {DIALOG_2_LOCAL, NEUTRAL}});
    co_await TapAreaInView(arena, ARROW_OFFSET);
    co_await SelectItem(HOOP_ITEM_INDEX);
    co_await BuyForFree(ParkManager::GetAreaItemById(STAR_SHOW_HOOP_ITEM));
    co_await SayOver(ScreenOverlayArea::_pInstance(), {{DIALOG_3_LOCAL, HAPPY}});
    Finish();
}

// Its first show

bool FtueModuleStarShowPerform::CanStart()
{
    return IsParkIdle() && IsShowOnIn(STAR_SHOW_AREA_NAME);
}

Routine FtueModuleStarShowPerform::Module()
{
    // Marked complete before the first wait, so a run cut off midway still counts as done.
    FtueController::CompleteModule(*this);
    InteractionManager::ForceEndInteraction();
    co_await WaitForHud();
    BlockCamera();
    co_await Say({{DIALOG_1_LOCAL, HAPPY}});
    MoveCameraTo(STAR_SHOW_AREA_NAME);
    co_await Seconds(2);
    Finish();
}

} // namespace Velmor
