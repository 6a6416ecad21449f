/*
 * Copies a camera's pose and lens into plain values, mixes two such snapshots, and writes the
 * result back to a camera. CameraBlend keeps its start fixed and recomputes the mix from start and
 * target in each update, so no error builds up from frame to frame. The target can be fixed, or be
 * read afresh from a live camera before each step.
 */
#include "engine/ui/space/CameraBlend.h"

namespace BrellowEngine {

void CameraState::CopyFrom(const Camera& sourceCamera)
{
    _position = sourceCamera.Owner().Position();
    _rotation = sourceCamera.Owner().Rotation();
    _nearClip = sourceCamera.nearClip;
    _farClip = sourceCamera.farClip;
    _fieldOfView = sourceCamera.fieldOfView;
}

void CameraState::CopyTo(Camera& targetCamera) const
{
    targetCamera.Owner().SetPositionAndRotation(_position, _rotation);
    targetCamera.nearClip = _nearClip;
    targetCamera.farClip = _farClip;
    targetCamera.fieldOfView = _fieldOfView;
}

void CameraState::Lerp(const CameraState& startState, const CameraState& endState, float t)
{
    _position = Math::Lerp(startState._position, endState._position, t);
    // A spherical mix, which keeps the result a valid rotation and the turn even.
    _rotation = Math::Slerp(startState._rotation, endState._rotation, t);
    _nearClip = Math::Lerp(startState._nearClip, endState._nearClip, t);
    _farClip = Math::Lerp(startState._farClip, endState._farClip, t);
    _fieldOfView = Math::Lerp(startState._fieldOfView, endState._fieldOfView, t);
}

CameraBlend::CameraBlend(Handle<Camera> blendCamera, const CameraState& start, const CameraState& target,
                         float duration, Easing::EaseType easeType, Callback<> onComplete)
    : _blendCamera(blendCamera),
      _duration(duration),
      _easeType(easeType),
      _onComplete(std::move(onComplete)),
      _startState(start),
      _targetState(target),
      _blendState(start)
{
    _blendState.CopyTo(*_blendCamera);
}

void CameraBlend::Update(float dt)
{
    // Held at the end: with a duration of 1, a clock of 0.9 and a dt of 0.25 give 1, not 1.15.
    _clock = std::min(_clock + dt, _duration);
    // A duration of 0 skips the easing, which would divide by it, so the first update lands on the
    // target.
    const float fraction = _duration > 0 ? Easing::Ease(_easeType, _clock, _duration, 0.f, 1.f) : 1;
    _blendState.Lerp(_startState, _targetState, fraction);
    _blendState.CopyTo(*_blendCamera);
    if (_clock < _duration)
        return;
    // A copy, since the callback may drop this blend.
    const Callback<> onComplete = _onComplete;
    onComplete();
}

void CameraBlend::Update(const Camera& target, float dt)
{
    // Must come before the step, so that the mix uses the target's pose of this frame.
    _targetState.CopyFrom(target);
    Update(dt);
}

} // namespace BrellowEngine
