/*
 * Makes an area hop, swell and play particles when it unlocks, and shakes the camera with it.
 * Areas that unlock soon after the scene has loaded stay still.
 */
#include "game/park/areas/scenery/AreaUnlockEffect.h"

#include "game/park/areas/Area.h"
#include "game/park/camera/CameraController.h"
#include "platform/animation/Tween.h"
#include "platform/render/ParticleSystem.h"

namespace Velmor {
namespace {

/// Areas that unlock this early were bought in an earlier session.
constexpr double QUIET_SECONDS = 6;
constexpr float EFFECT_SECONDS = 0.5f;
constexpr float JUMP_HEIGHT = 2;

} // namespace

void AreaUnlockEffect::Describe(Type<AreaUnlockEffect>& type)
{
    type.Field("_pfx", &AreaUnlockEffect::_pfx);
}

void AreaUnlockEffect::Created()
{
    _area = GetComponentInParents<Area>();
    if (_area)
        _area->_OnUnlocked.Add(this, &AreaUnlockEffect::OnAreaUnlocked);
}

void AreaUnlockEffect::OnAreaUnlocked()
{
    if (!_area || _area->SecondsSinceSceneLoad() < QUIET_SECONDS)
        return;

    const Handle<SceneObject> area = _area->_pTransform();
    // The jump ends at the position where it starts, so the area comes down on its own place.
    Tween::Jump(area, area->Position(), JUMP_HEIGHT, 2, EFFECT_SECONDS).Ease(EEase::LINEAR);
    Tween::PunchScale(area, Vec3(0.1f), EFFECT_SECONDS);
    if (_pfx)
        _pfx->Play();
    // Has no effect while another shake runs, so areas that open together shake the view once.
    CameraController::ShakeCamera(1.75f, 0.25f, 5);
}

} // namespace Velmor
