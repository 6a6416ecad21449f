/*
 * Plays the submarine's return: it surfaces with the crew member seated, the rewards are shown,
 * and the crew member jumps ashore and runs the path from its far end back to its start. When a
 * needed part is missing, FinishUnseen still shows the rewards and waits for them before it
 * finishes.
 */
#include "game/park/cutscenes/CutsceneSub.h"

#include "engine/ui/screens/ScreenHelper.h"
#include "game/GlobalDefines.h"
#include "game/park/cutscenes/SubCharacter.h"
#include "game/park/cutscenes/Submarine.h"
#include "game/ui/screens/research/ScreenOverlayResearchRewards.h"
#include "platform/animation/VirtualCamera.h"

namespace Velmor {

Routine CutsceneSubIn::Sequence()
{
    SeatCharacter();
    _dolly->distance = CameraPathLength();
    TriggerSubmarine(GlobalDefines::ANIM_SURFACE);
    co_await Seconds(2);
    Splash();
    co_await Seconds(1);

    co_await ShowRewards();

    // Offered only now, because a skip stops the routines and would earlier have cut the sequence
    // off before the rewards had been shown and closed.
    OfferSkip();
    co_await JumpAshore();
    // Started without waiting, so that the camera travels back while the crew member runs.
    StartRoutine(MoveCamera(CameraPathLength(), 0));
    TriggerSubmarine(GlobalDefines::ANIM_CLOSE_HATCH);
    co_await Seconds(0.25);
    co_await MoveCharacter(CharacterPathLength(), 0);
    Finish();
}

void CutsceneSubIn::FinishUnseen()
{
    StartRoutine(ShowRewardsAndFinish());
}

Routine CutsceneSubIn::ShowRewardsAndFinish()
{
    co_await ShowRewards();
    Finish();
}

Routine CutsceneSubIn::ShowRewards()
{
    const Handle<ScreenBase> rewards = ScreenOverlayResearchRewards::_pInstance();
    ScreenHelper::ShowScreen(rewards, true);
    co_await While([rewards] { return ScreenHelper::IsScreenShowing(rewards); });
}

void CutsceneSubIn::SeatCharacter()
{
    SceneObject& crew = _subCharacter->Owner();
    _subCharacter->ShowBlobShadow(false);
    // The parent is set before the pose, because the seat's local position and rotation are
    // relative to the submarine.
    crew.SetParent(&_submarine->Owner());
    if (const Handle<SceneObject> seat = _submarine->_pCharacterJumpPoint2()) {
        crew.SetLocalRotation(seat->LocalRotation());
        crew.SetLocalPosition(seat->LocalPosition());
    }
    _subCharacter->SetAnimatorParam(GlobalDefines::ANIM_DRIVING);
}

Routine CutsceneSubIn::JumpAshore()
{
    _subCharacter->SetAnimatorParam(GlobalDefines::ANIM_JUMP);
    _subCharacter->SetAnimatorParam(GlobalDefines::ANIM_IS_JUMPING, true);
    // Multiplied from the left, the half turn is about the parent's up axis rather than the crew
    // member's own.
    _subCharacter->Owner().SetLocalRotation(Math::AngleAxis(180, Math::Up) * _subCharacter->Owner().LocalRotation());
    // Lands on the far end of the path, where MoveCharacter then begins. Without a path the jump
    // is left out.
    if (_characterPath)
        co_await JumpCharacter(_characterPath->PositionAt(CharacterPathLength()), CurrentJumpData().toShore, false);

    // Ashore, the crew member no longer bobs with the submarine.
    _subCharacter->Owner().SetParent({});
    _subCharacter->ShowBlobShadow(true);
    _subCharacter->SetAnimatorParam(GlobalDefines::ANIM_IS_JUMPING, false);
    _subCharacter->PlayJumpPfx();
}

} // namespace Velmor
