/*
 * Teaches the player to tap a visitor's tip after a show at the rock pool. OnStart subscribes to
 * the end of shows and to visitors leaving them; the handlers only record what happened, and
 * Module waits on that record. If a visitor was found, a tip is forced onto him, and hand and
 * camera follow until it is clicked or gone. Otherwise the lesson ends after its dialog.
 */
#include "game/tutorial/lessons/FtueModuleTips.h"

#include "game/park/areas/Area.h"
#include "game/park/camera/CameraController.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/hub/ParkManager.h"
#include "game/park/shows/ParkEventHandlerBase.h"
#include "game/park/visitors/Character.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/world/ControllerTips.h"
#include "game/ui/world/TipEmojiPopup.h"

namespace Velmor {

namespace {

constexpr Vec3 CAMERA_POS_OFFSET{-20, 40, 25};
/// The tip waits for as long as the player does.
constexpr float TIP_SECONDS = 100000;

} // namespace

bool FtueModuleTips::CanStart()
{
    return IsParkIdle() && FtueController::IsModuleComplete(EModuleType::FEEDING) && IsShowOnIn(ROCK_POOL_AREA_NAME);
}

void FtueModuleTips::OnStart()
{
    ParkManager::_OnScheduleEventEnd.Add(this, [this](const ScheduledParkEvent& show) {
        _hasEventEnded = _hasEventEnded || IsShowIn(show, ROCK_POOL_AREA_NAME);
    });
    Character::_OnParkEventEnd.Add(this, &FtueModuleTips::OnVisitorLeavesShow);
    _hasEventEnded = _hasTipBeenClicked = false;
    _isShowing = true;
}

void FtueModuleTips::OnFinish()
{
    FtueModuleBase::OnFinish();
    _isShowing = false;
    ParkManager::_OnScheduleEventEnd.RemoveAll(this);
    Character::_OnParkEventEnd.RemoveAll(this);
}

void FtueModuleTips::OnVisitorLeavesShow(Handle<Character> visitor, Handle<ParkEventHandlerBase> show)
{
    if (!show || show->_pArea()->_pId() != ROCK_POOL_AREA_NAME ||
        visitor->_pCurrentBehaviour() != EBehaviour::STAND_VIEWING_POINT)
        return;
    _character = visitor;
    // The first visitor who fits is enough. Unsubscribing keeps a later one from replacing him
    // while Module is following him.
    Character::_OnParkEventEnd.RemoveAll(this);
}

void FtueModuleTips::FollowVisitor() const
{
    // A visitor at (100, 0, 50) puts the tracker at (80, 40, 75).
    CameraController::_pInstance()->_pCameraTrackerPosition(_character->_pPosition() + CAMERA_POS_OFFSET);
}

Routine FtueModuleTips::Module()
{
    FtueController::CompleteModule(*this);
    InteractionManager::ForceEndInteraction();
    BlockCamera();
    BlockAllInteractables();
    LockToDialog();
    co_await WaitForHud();
    // The show's end also releases the wait, so the lesson cannot hang when no visitor fits.
    co_await Until([this] { return _hasEventEnded || _character; });

    if (_character) {
        MoveCameraTo(ROCK_POOL_AREA_NAME);
        _emojiTip = ControllerTips::_pInstance()->ForceTipOnCharacter(_character, TIP_SECONDS,
                                                                      {this, [this] { _hasTipBeenClicked = true; }});
    }
    co_await Say({{DIALOG_1_LOCAL, HAPPY}, {DIALOG_2_LOCAL, LAUGH}});
    // Asked again after the dialog, during which the visitor or his tip may have gone.
    if (!_character || !_emojiTip)
        co_return Finish();

    UnBlockCamera();
    FollowVisitor();
    co_await Seconds(1.5);
    EnableAllButtons();
    UnBlockAllInteractables();
    ParkManager::PauseTime(false);
    // Visitor and tip are tested every frame before their positions are read, so the loop also
    // ends when either vanishes without a click.
    while (!_hasTipBeenClicked && _character && _emojiTip && _emojiTip->IsActiveAndEnabled()) {
        ShowHand(_emojiTip->_pPosition(), true);
        FollowVisitor();
        co_await NextFrame();
    }
    Finish();
}

} // namespace Velmor
