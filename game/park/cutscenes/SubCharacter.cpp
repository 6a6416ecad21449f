/*
 * Drives the crew member's effects, shadow and animator for the cutscenes. The methods for effects
 * and shadow do nothing when their part is not set, so callers need not ask first.
 */
#include "game/park/cutscenes/SubCharacter.h"

#include "engine/core/scene/ExtensionMethods.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"

namespace Velmor {

void SubCharacter::Describe(Type<SubCharacter>& type)
{
    type.Field("_blobShadow", &SubCharacter::_blobShadow);
    type.Field("_runPfx", &SubCharacter::_runPfx);
    type.Field("_jumpPfx", &SubCharacter::_jumpPfx);
    type.Field("_animator", &SubCharacter::_animator);
}

void SubCharacter::StartRunPfx()
{
    if (_runPfx)
        _runPfx->Play();
}

void SubCharacter::StopRunPfx()
{
    if (_runPfx)
        _runPfx->Stop();
}

void SubCharacter::PlayJumpPfx()
{
    if (_jumpPfx)
        _jumpPfx->Play();
}

void SubCharacter::ShowBlobShadow(bool isShow)
{
    if (_blobShadow)
        _blobShadow->SetActive(isShow);
}

// Without a value the variant holds true, which is how the sequences set ANIM_JUMP and
// ANIM_DRIVING.
void SubCharacter::SetAnimatorParam(int paramHashId, std::variant<bool, int, float, double> value)
{
    ExtensionMethods::SetParameter(_animator, paramHashId, value);
}

} // namespace Velmor
