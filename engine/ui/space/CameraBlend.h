#pragma once

#include "engine/core/Prelude.h"
#include "engine/core/math/Easing.h"
#include "platform/render/Camera.h"

namespace BrellowEngine {

/// A snapshot of a camera's place in the world and of its lens.
class CameraState {
public:
    CameraState() = default;
    CameraState(const Camera& sourceCamera) { CopyFrom(sourceCamera); }

    void CopyFrom(const Camera& sourceCamera);
    void CopyFrom(const CameraState& sourceState) { *this = sourceState; }
    void CopyTo(Camera& targetCamera) const;
    void Lerp(const CameraState& startState, const CameraState& endState, float t);

    Vec3 _pPosition() const { return _position; }
    void _pPosition(Vec3 position) { _position = position; }
    Quat _pRotation() const { return _rotation; }
    void _pRotation(Quat rotation) { _rotation = rotation; }
    float _pNearClip() const { return _nearClip; }
    void _pNearClip(float distance) { _nearClip = distance; }
    float _pFarClip() const { return _farClip; }
    void _pFarClip(float distance) { _farClip = distance; }
    float _pFieldOfView() const { return _fieldOfView; }
    void _pFieldOfView(float degrees) { _fieldOfView = degrees; }

private:
    Vec3 _position;
    Quat _rotation = Math::Identity;
    float _nearClip = 0;
    float _farClip = 0;
    float _fieldOfView = 0;
};

/// Moves a camera from one state to another. It calls `onComplete` in every update from its end on.
class CameraBlend {
public:
    /// Puts the camera at the start.
    CameraBlend(Handle<Camera> blendCamera, const CameraState& start, const CameraState& target, float duration,
                Easing::EaseType easeType, Callback<> onComplete = {});

    void Update(float dt);
    /// Towards where that camera is now.
    void Update(const Camera& target, float dt);

private:
    Handle<Camera> _blendCamera;
    float _duration;
    Easing::EaseType _easeType;
    Callback<> _onComplete;
    CameraState _startState;
    CameraState _targetState;
    CameraState _blendState;
    float _clock = 0;
};

} // namespace BrellowEngine
