/*
 * Runs the star show in two separate strands. Visitors entering the area are seated one by one
 * through OnCharacterEnterArea, whether or not a show is on, while BeginSequence and EndSequence
 * start and stop the dolphins and switch the hoops with them. What the dolphins do depends on the
 * hoop item: unlocked, its last unlocked level supplies their path; locked, they give a basic
 * display.
 */
#include "game/park/shows/ParkEventHandlerStarShow.h"

#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/scenery/Hoop.h"
#include "game/park/areas/scenery/StarShowStand.h"
#include "game/park/creatures/Dolphin.h"
#include "game/park/visitors/Character.h"
#include "game/services/review/ScreenOverlayRateApp.h"

namespace Velmor {
namespace {

void AskForRatingOnce()
{
    if (SaveDataFacade::HasKey(ScreenOverlayRateApp::SAVE_KEY_SHOWN_RATE_POPUP))
        return;
    // Set on showing, not on rating, so the request appears once however the player answers.
    SaveDataFacade::SetInt(ScreenOverlayRateApp::SAVE_KEY_SHOWN_RATE_POPUP, 1);
    ScreenHelper::ShowScreen(ScreenOverlayRateApp::_pInstance(), true);
}

} // namespace

void ParkEventHandlerStarShow::Describe(Type<ParkEventHandlerStarShow>& type)
{
    type.Base<ParkEventHandlerBase>();
    type.Field("_characterFocusPoint", &ParkEventHandlerStarShow::_characterFocusPoint);
    type.Field("_stands", &ParkEventHandlerStarShow::_stands);
    type.Field("_hoops", &ParkEventHandlerStarShow::_hoops);
    type.Field("_hoopItem", &ParkEventHandlerStarShow::_hoopItem);
    type.Field("_dolphinItem", &ParkEventHandlerStarShow::_dolphinItem);
    type.Method("OnCharacterEnterArea", &ParkEventHandlerStarShow::OnCharacterEnterArea);
}

void ParkEventHandlerStarShow::Created()
{
    ParkEventHandlerBase::Created();
    ToggleHoopsEnabled(false);
}

void ParkEventHandlerStarShow::OnScheduleEventStart(const ScheduledParkEvent& parkEvent)
{
    ParkEventHandlerBase::OnScheduleEventStart(parkEvent);
    for (const Handle<StarShowStand>& stand : _stands) {
        if (stand)
            stand->OnShowStart();
    }
}

void ParkEventHandlerStarShow::OnCharacterEnterArea(Handle<Character> visitor)
{
    if (_stands.empty() || !_characterFocusPoint)
        return;

    BehaviourParameters seat{.lookAtPoint = _characterFocusPoint};
    for (const Handle<StarShowStand>& stand : _stands) {
        // Fills in both points of the seat on success. Stands are tried in list order, so an
        // earlier one fills up before a later one is used.
        if (stand && stand->TryGetFreeSeat(seat.seatPoint, seat.enterPoint))
            return visitor->StartBehaviour(EBehaviour::WATCH_STAR_SHOW, seat);
    }
    if (const Handle<Area> area = visitor->_pArea())
        area->OnCharacterEnterFail(visitor);
}

void ParkEventHandlerStarShow::BeginSequence()
{
    if (!_hoopItem || !_dolphinItem)
        return;

    Handle<DolphinPath> path;
    if (_hoopItem->_pIsUnlocked()) {
        const std::span levels = _hoopItem->UnlockedUpgradeObjs();
        // The last object must belong to the present level: at level 3 with two objects, 2 < 3 and
        // no dolphin starts.
        if (std::ssize(levels) < _hoopItem->_pLevel() || !levels.back())
            return;
        path = levels.back()->GetComponentInChildren<DolphinPath>();
    }

    float startDelay = 0;
    for (const Handle<Dolphin>& dolphin : Dolphins()) {
        if (dolphin)
            path ? dolphin->BeginMove(path, startDelay) : dolphin->PerformBasicDisplay();
        // Counts levels without a dolphin too, so with the second of three missing, the others
        // start with delays 0 and 2.
        ++startDelay;
    }
    ToggleHoopsEnabled(true);
}

void ParkEventHandlerStarShow::EndSequence()
{
    if (!_dolphinItem || !_dolphinItem->_pIsUnlocked())
        return;
    for (const Handle<Dolphin>& dolphin : Dolphins()) {
        if (dolphin)
            dolphin->StopPerforming();
    }
    ToggleHoopsEnabled(false);
    AskForRatingOnce();
}

std::vector<Handle<Dolphin>> ParkEventHandlerStarShow::Dolphins() const
{
    std::vector<Handle<Dolphin>> dolphins;
    // Gaps are kept as null so that positions match levels; callers have to test each entry.
    for (const Handle<SceneObject>& level : _dolphinItem->UnlockedUpgradeObjs())
        dolphins.push_back(level ? level->GetComponentInChildren<Dolphin>() : nullptr);
    return dolphins;
}

void ParkEventHandlerStarShow::ToggleHoopsEnabled(bool enabled)
{
    for (const Handle<Hoop>& hoop : _hoops) {
        if (hoop)
            hoop->SetEnabled(enabled);
    }
}

} // namespace Velmor
