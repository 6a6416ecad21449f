/*
 * Plays the departure: the camera travels its path while the crew member runs to the end of the
 * pier, boards by way of deck and seat, and is carried down. Finish comes five seconds after
 * boarding, and the routine then lives on a little to put the dolly back.
 */
#include "game/park/cutscenes/CutsceneSub.h"

#include "game/GlobalDefines.h"
#include "game/park/camera/CameraController.h"
#include "game/park/cutscenes/SubCharacter.h"
#include "game/park/cutscenes/Submarine.h"

namespace Velmor {

Routine CutsceneSubOut::Sequence()
{
    OfferSkip();
    // An earlier departure leaves the crew member a child of the submarine, while the run needs
    // world positions.
    _subCharacter->Owner().SetParent({});
    _subCharacter->ShowBlobShadow(true);
    StartRoutine(MoveCamera(0, CameraPathLength()));
    co_await MoveCharacter(0, CharacterPathLength());

    co_await Board();
    co_await Seconds(1.5);
    Splash();
    co_await Seconds(3.5);
    Finish();

    // The camera stays where it is until the view has blended away from it.
    co_await Seconds(2);
    _dolly->distance = 0;
}

Routine CutsceneSubOut::Board()
{
    _subCharacter->SetAnimatorParam(GlobalDefines::ANIM_JUMP);
    _subCharacter->SetAnimatorParam(GlobalDefines::ANIM_IS_JUMPING, true);
    _subCharacter->ShowBlobShadow(false);
    // Made a child before the jumps, whose ends are local positions on the submarine. A missing
    // jump point just leaves out its jump.
    _subCharacter->Owner().SetParent(&_submarine->Owner());
    TriggerSubmarine(GlobalDefines::ANIM_DIVE);

    if (const Handle<SceneObject> deck = _submarine->_pCharacterJumpPoint1()) {
        _subCharacter->PlayJumpPfx();
        co_await JumpCharacter(deck->LocalPosition(), CurrentJumpData().toDeck, true);
        co_await Seconds(0.1);
        CameraController::ShakeCamera(2, 0.25f, 5);
    }
    if (const Handle<SceneObject> seat = _submarine->_pCharacterJumpPoint2()) {
        _subCharacter->PlayJumpPfx();
        co_await JumpCharacter(seat->LocalPosition(), CurrentJumpData().toSeat, true);
    }

    _subCharacter->SetAnimatorParam(GlobalDefines::ANIM_DRIVING);
    _subCharacter->SetAnimatorParam(GlobalDefines::ANIM_IS_JUMPING, false);
}

} // namespace Velmor
