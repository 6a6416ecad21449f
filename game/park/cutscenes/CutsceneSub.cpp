/*
 * Provides the steps from which the submarine's departure and return are put together: runs and
 * jumps of the crew member, camera travel, splash, animator triggers and the skip overlay. Created
 * finds the dolly on the first camera. Begin fetches the submarine and starts the derived class's
 * Sequence, or FinishUnseen when the crew member, dolly or submarine is missing, so the steps may
 * use those three unchecked. The two paths stay optional and count as having no length.
 */
#include "game/park/cutscenes/CutsceneSub.h"

#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/sound/SoundFacade.h"
#include "game/GlobalDefines.h"
#include "game/park/camera/CameraController.h"
#include "game/park/cutscenes/SubCharacter.h"
#include "game/park/cutscenes/Submarine.h"
#include "game/park/hub/GameController.h"
#include "game/progression/research/ResearchManager.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/screens/info/ScreenOverlayCutsceneSkip.h"
#include "platform/animation/Tween.h"

namespace Velmor {

void CutsceneSub::Describe(Type<CutsceneSub>& type)
{
    type.Base<Cutscene>();
    type.Field("_characterSpeed", &CutsceneSub::_characterSpeed);
    type.Field("_characterAcceleration", &CutsceneSub::_characterAcceleration);
    type.Field("_cameraSpeed", &CutsceneSub::_cameraSpeed);
    type.Field("_subCharacter", &CutsceneSub::_subCharacter);
    type.Field("_characterPath", &CutsceneSub::_characterPath);
    type.Field("_cameraPath", &CutsceneSub::_cameraPath);
}

// Looks for the current park's row. In RAINFOREST, for example, the jump to the deck is 5 high and
// takes half a second. The table is static, so the reference stays valid after the return.
const CutsceneSub::JumpData& CutsceneSub::CurrentJumpData()
{
    // The first row also serves every park without one of its own.
    static constexpr std::pair<EPark, JumpData> CHARACTER_JUMP_DATA[] = {
        {EPark::OCEAN_BAY, {.toDeck = {1, 0.25f}, .toSeat = {8, 1}, .toShore = {10, 1}}},
        {EPark::RAINFOREST, {.toDeck = {5, 0.5f}, .toSeat = {1, 0.5f}, .toShore = {1, 0.5f}}},
    };
    for (const auto& [park, jumps] : CHARACTER_JUMP_DATA) {
        if (park == GameController::_pCurrentPark())
            return jumps;
    }
    return CHARACTER_JUMP_DATA[0].second;
}

void CutsceneSub::Created()
{
    if (const Handle<VirtualCamera> camera = FirstCamera())
        _dolly = camera->GetComponent<CameraDolly>();
}

void CutsceneSub::Begin(Callback<> onComplete, const CutsceneParameters& parameters)
{
    Cutscene::Begin(std::move(onComplete), parameters);
    // Set before the check for missing parts, so that a return which can only show its rewards
    // counts as playing meanwhile.
    _isPlaying = true;
    if (ResearchManager::_pExists())
        _submarine = ResearchManager::_pInstance()->_pSubmarine();
    if (!_subCharacter || !_dolly || !_submarine)
        return FinishUnseen();

    // An earlier skip has left the crew member inactive.
    _subCharacter->Owner().SetActive(true);
    CameraController::SetCameraPriority(FirstCamera());
    StartRoutine(Sequence());
}

void CutsceneSub::OnFinishOrAbort()
{
    Cutscene::OnFinishOrAbort();
    // Called whether or not a skip was offered, as neither the derived class nor the caller tells
    // this method which it was.
    ScreenHelper::EndScreenFlow(ScreenOverlayCutsceneSkip::_pInstance());
}

void CutsceneSub::Abort()
{
    OnFinishOrAbort();
    // The jumps are tweens on this object, ended here by their target, apart from the routines
    // that wait for them.
    if (_subCharacter)
        Tween::KillAll(&_subCharacter->Owner());
    StopAllRoutines();
}

void CutsceneSub::OnSkip()
{
    if (_subCharacter) {
        _subCharacter->SetAnimatorParam(GlobalDefines::ANIM_IS_JUMPING, false);
        _subCharacter->SetAnimatorParam(GlobalDefines::ANIM_IS_RUNNING, false);
        _subCharacter->Owner().SetActive(false);
    }
    // Abort comes first: it stops Sequence, which would otherwise go on to call Finish a second
    // time.
    Abort();
    Finish();
}

void CutsceneSub::OfferSkip()
{
    if (!FtueController::_pIsFtueActive())
        ScreenHelper::ShowScreen(ScreenOverlayCutsceneSkip::_pInstance(), true);
}

void CutsceneSub::Splash()
{
    CameraController::ShakeCamera(5, 0.5f, 5);
    if (const Handle<ParticleSystem> splash = _submarine->_pWaterSplashPfx())
        splash->Play();
    if (SoundFacade::_pExists())
        SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::AUDIO_GROUP_SUB_SURFACE);
}

void CutsceneSub::TriggerSubmarine(int parameter)
{
    if (const Handle<Animator> animator = _submarine->_pAnimator())
        animator->SetTrigger(parameter);
}

// Without a path both ends of a camera move are 0, so MoveCamera ends before its first frame.
float CutsceneSub::CameraPathLength() const
{
    return _cameraPath ? _cameraPath->Length() : 0;
}

// A length of 0 also keeps MoveCharacter out of its loop, and so away from PlaceCharacter, which
// uses the path unchecked.
float CutsceneSub::CharacterPathLength() const
{
    return _characterPath ? _characterPath->Length() : 0;
}

Routine CutsceneSub::MoveCamera(float start, float end)
{
    // Only the way back goes on after the sequence, while the view blends away.
    for (_dolly->distance = start; _dolly->distance != end && (_isPlaying || end < start);) {
        // The loop's exact comparison relies on MoveTowards landing on the end rather than passing
        // it. At the default speed of 4, a path of 20 takes about five seconds.
        _dolly->distance = Math::MoveTowards(_dolly->distance, end, _cameraSpeed * Clock::DeltaTime());
        co_await NextFrame();
    }
}

Routine CutsceneSub::MoveCharacter(float start, float end)
{
    _subCharacter->StartRunPfx();
    _subCharacter->SetAnimatorParam(GlobalDefines::ANIM_IS_RUNNING, true);

    for (float distance = start, speed = 0; distance != end;) {
        // Starts from rest. With the defaults, 16 gained a second up to 8, full speed comes after
        // half a second and about 2 units of path; there is no slowing down before the end.
        speed = Math::Clamp(speed + _characterAcceleration * Clock::DeltaTime(), 0, _characterSpeed);
        distance = Math::MoveTowards(distance, end, speed * Clock::DeltaTime());
        PlaceCharacter(distance, end < start);
        co_await NextFrame();
    }

    _subCharacter->StopRunPfx();
    _subCharacter->SetAnimatorParam(GlobalDefines::ANIM_IS_RUNNING, false);
}

void CutsceneSub::PlaceCharacter(float distance, bool isBackwards)
{
    // The path's rotation looks towards its far end, so on a run back the facing is built from the
    // opposite direction.
    const Quat along = _characterPath->RotationAt(distance);
    _subCharacter->Owner().SetPositionAndRotation(_characterPath->PositionAt(distance),
                                                  isBackwards ? Math::LookRotation(along * Math::Back) : along);
}

Routine CutsceneSub::JumpCharacter(Vec3 end, Jump jump, bool isLocal)
{
    // A local end is relative to the parent, so a jump aboard keeps its target while the submarine
    // moves. The routine resumes when the tween is over.
    const Handle<SceneObject> character = &_subCharacter->Owner();
    co_await (isLocal ? Tween::JumpLocal(character, end, jump.height, 1, jump.seconds)
                      : Tween::Jump(character, end, jump.height, 1, jump.seconds))
        .Ease(EEase::LINEAR);
}

} // namespace Velmor
