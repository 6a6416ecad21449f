#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/Math.h"

#include <string>

namespace BrellowEngine {

/// A rotation kept together with its three axes, so that rotating a vector costs no quaternion arithmetic.
/// Setting one axis keeps the others as near as it can. Nothing normalises the quaternion.
class Rotation3d {
public:
    Rotation3d() = default;
    explicit Rotation3d(Quat rotation) { _pQuaternion(rotation); }
    explicit Rotation3d(const SceneObject& transform);

    Quat _pQuaternion() const { return _quat; }
    void _pQuaternion(Quat rotation);
    Vec3 _pRight() const { return _right; }
    void _pRight(Vec3 right);
    Vec3 _pUp() const { return _up; }
    void _pUp(Vec3 up);
    Vec3 _pForward() const { return _forward; }
    void _pForward(Vec3 forward);

    Vec3 _pTransposedRight() const { return {_right.x, _up.x, _forward.x}; }
    Vec3 _pTransposedUp() const { return {_right.y, _up.y, _forward.y}; }
    Vec3 _pTransposedForward() const { return {_right.z, _up.z, _forward.z}; }

    /// Right, up and forward are axes 0, 1 and 2; any other is zero.
    Vec3 operator[](int i) const { return i == 0 ? _right : i == 1 ? _up : i == 2 ? _forward : Math::Zero; }
    /// Component `j` of axis `i`.
    float operator()(int i, int j) const;

    void SetIdentity() { *this = {}; }
    Vec3 RotateVector(Vec3 v) const { return _right * v.x + _up * v.y + _forward * v.z; }
    Vec3 InverseRotateVector(Vec3 v) const { return {glm::dot(v, _right), glm::dot(v, _up), glm::dot(v, _forward)}; }
    std::string ToString() const;

private:
    Vec3 _right = Math::Right;
    Vec3 _up = Math::Up;
    Vec3 _forward = Math::Forward;
    Quat _quat = Math::Identity;
};

/// A position and a rotation without scale, and without a scene object.
class SimpleTransform {
public:
    SimpleTransform() = default;
    SimpleTransform(Vec3 position, Quat rotation) : _position(position), _rotation(rotation) {}
    SimpleTransform(const SceneObject& transform);

    Vec3 position() const { return _position; }
    void position(Vec3 position) { _position = position; }
    Quat rotation() const { return _rotation._pQuaternion(); }
    void rotation(Quat rotation) { _rotation._pQuaternion(rotation); }
    Vec3 right() const { return _rotation._pRight(); }
    Vec3 up() const { return _rotation._pUp(); }
    Vec3 forward() const { return _rotation._pForward(); }
    Vec3 operator[](int i) const { return _rotation[i]; }
    float operator()(int i, int j) const { return _rotation(i, j); }

    void SetIdentity() { *this = {}; }
    Vec3 TransformPoint(Vec3 p) const { return _position + _rotation.RotateVector(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return _rotation.InverseRotateVector(p - _position); }
    Vec3 TransformDirection(Vec3 d) const { return _rotation.RotateVector(d); }
    Vec3 InverseTransformDirection(Vec3 d) const { return _rotation.InverseRotateVector(d); }
    std::string ToString() const;

private:
    Vec3 _position;
    Rotation3d _rotation;
};

} // namespace BrellowEngine
