#pragma once

#include "game/Prelude.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"

namespace Velmor {

/// The research submarine, as the cutscenes see it. Its jump points are its own children: the deck, then the seat.
class Submarine : public Component {
public:
    static void Describe(Type<Submarine>& type)
    {
        type.Field("_characterJumpPoint1", &Submarine::_characterJumpPoint1);
        type.Field("_characterJumpPoint2", &Submarine::_characterJumpPoint2);
        type.Field("_animator", &Submarine::_animator);
        type.Field("_waterSplashPfx", &Submarine::_waterSplashPfx);
    }

    Handle<SceneObject> _pCharacterJumpPoint1() const { return _characterJumpPoint1; }
    Handle<SceneObject> _pCharacterJumpPoint2() const { return _characterJumpPoint2; }
    Handle<Animator> _pAnimator() const { return _animator; }
    Handle<ParticleSystem> _pWaterSplashPfx() const { return _waterSplashPfx; }

private:
    Handle<SceneObject> _characterJumpPoint1;
    Handle<SceneObject> _characterJumpPoint2;
    Handle<Animator> _animator;
    Handle<ParticleSystem> _waterSplashPfx;
};

} // namespace Velmor
