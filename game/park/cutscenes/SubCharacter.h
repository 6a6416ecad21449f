#pragma once

#include "game/Prelude.h"

#include <variant>

namespace Platform {
class Animator;
class ParticleSystem;
} // namespace Platform

namespace Velmor {

/// The submarine's crew member, whom the cutscenes move. Any of its parts may be missing.
class SubCharacter : public Component {
public:
    static void Describe(Type<SubCharacter>& type);

    void StartRunPfx();
    void StopRunPfx();
    void PlayJumpPfx();
    void ShowBlobShadow(bool isShow);
    /// A trigger fires whatever the value.
    void SetAnimatorParam(int paramHashId, std::variant<bool, int, float, double> value = true);

private:
    Handle<SceneObject> _blobShadow;
    Handle<ParticleSystem> _runPfx;
    Handle<ParticleSystem> _jumpPfx;
    Handle<Animator> _animator;
};

} // namespace Velmor
