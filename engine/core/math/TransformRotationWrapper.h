/*
 * Reads and sets a scene object's rotation through a wrapper that stores nothing but the handle.
 * Reading an axis builds a Rotation3d from the object's present rotation. Setting one builds the
 * same temporary, changes it and writes its quaternion back.
 */
#pragma once

#include "engine/core/math/SimpleTransform.h"

namespace BrellowEngine {

class IRotation3D {
public:
    virtual ~IRotation3D() = default;

    virtual Quat _pQuaternion() const = 0;
    virtual void _pQuaternion(Quat rotation) = 0;
    virtual Vec3 _pRight() const = 0;
    virtual void _pRight(Vec3 right) = 0;
    virtual Vec3 _pUp() const = 0;
    virtual void _pUp(Vec3 up) = 0;
    virtual Vec3 _pForward() const = 0;
    virtual void _pForward(Vec3 forward) = 0;
};

/// A scene object's world rotation, read and set axis by axis as a `Rotation3d` is.
class TransformRotationWrapper : public IRotation3D {
public:
    explicit TransformRotationWrapper(Handle<SceneObject> t) : _transform(t) {}

    Quat _pQuaternion() const override { return _transform->Rotation(); }
    void _pQuaternion(Quat rotation) override { _transform->SetRotation(rotation); }
    Vec3 _pRight() const override { return Rotation3d(*_transform)._pRight(); }
    void _pRight(Vec3 right) override { SetAxis(&Rotation3d::_pRight, right); }
    Vec3 _pUp() const override { return Rotation3d(*_transform)._pUp(); }
    void _pUp(Vec3 up) override { SetAxis(&Rotation3d::_pUp, up); }
    Vec3 _pForward() const override { return Rotation3d(*_transform)._pForward(); }
    void _pForward(Vec3 forward) override { SetAxis(&Rotation3d::_pForward, forward); }

private:
    // `_pRight` and its like name both a getter and a setter; the type of this parameter picks the
    // setter.
    void SetAxis(void (Rotation3d::*set)(Vec3), Vec3 axis)
    {
        Rotation3d rotation(*_transform);
        (rotation.*set)(axis);
        // The call above changed only the local copy; this is what reaches the scene object.
        _pQuaternion(rotation._pQuaternion());
    }

    Handle<SceneObject> _transform;
};

} // namespace BrellowEngine
