#include "platform/scene/SceneObject.h"

#include <glm/ext/matrix_transform.hpp>

namespace Platform {

// Setting a pose that it already has changes nothing, and what faces the camera sets its turn every frame: a still
// view then leaves its world pose, and all below it, worked out.

void SceneObject::SetLocalPosition(const Vec3& position)
{
    if (position == _localPosition)
        return;
    _localPosition = position;
    PoseChanged();
}

void SceneObject::SetLocalRotation(const Quat& rotation)
{
    if (rotation == _localRotation)
        return;
    _localRotation = rotation;
    PoseChanged();
}

void SceneObject::SetLocalScale(const Vec3& scale)
{
    if (scale == _localScale)
        return;
    _localScale = scale;
    PoseChanged();
}

Quat SceneObject::Rotation() const
{
    if (!_parent)
        return _localRotation;
    UpdateWorldPose();
    return _worldRotation;
}

Vec3 SceneObject::WorldScale() const
{
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(const Vec3& position)
{
    SetLocalPosition(_parent ? _parent->ToLocalPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation)
{
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPositionAndRotation(const Vec3& position, const Quat& rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(const Vec3& point, const Vec3& up)
{
    const Vec3 direction = Math::Normalize(point - Position());
    if (direction != Math::Zero)
        SetRotation(Math::LookRotation(direction, up));
}

const Mat4& SceneObject::WorldMatrix() const
{
    UpdateWorldPose();
    return _worldMatrix;
}

Mat4 SceneObject::InverseWorldMatrix() const
{
    const Vec3 origin = ToLocalPoint(Math::Zero);
    const Mat4& world = WorldMatrix();
    Mat4 inverse = glm::determinant(glm::mat3(world)) != 0 ? Mat4(glm::inverse(glm::mat3(world))) : Mat4(glm::mat3(0));
    inverse[3] = Vec4(origin, 1);
    return inverse;
}

Vec3 SceneObject::ToWorldPoint(const Vec3& local) const
{
    return Math::TransformPoint(WorldMatrix(), local);
}

Vec3 SceneObject::ToLocalPoint(const Vec3& world) const
{
    return Math::TransformPoint(ToLocalMatrix(), world);
}

// Undone level by level, so that an axis of scale 0 gives 0 and not NaN: each level takes its move away, turns back and
// divides by its scale, and the map from the world is the parent's followed by that. It is kept with the world pose,
// so that reading many points into a still object, or moving a child of one, does not climb the tree each time.
const Mat4& SceneObject::ToLocalMatrix() const
{
    UpdateWorldPose();
    if (_isToLocalFresh)
        return _toLocalMatrix;
    Vec3 undo(0);
    for (int axis = 0; axis < 3; ++axis)
        if (_localScale[axis] != 0)
            undo[axis] = 1 / _localScale[axis];
    const Mat4 level =
        glm::scale(Mat4(1), undo) * glm::translate(glm::mat4_cast(glm::conjugate(_localRotation)), -_localPosition);
    _toLocalMatrix = _parent ? level * _parent->ToLocalMatrix() : level;
    _isToLocalFresh = true;
    return _toLocalMatrix;
}

uint32_t SceneObject::PoseVersion() const
{
    UpdateWorldPose();
    return _poseVersion;
}

// Everything below a stale object is stale too, so the walk can stop at one, and it goes down no further than the
// children that have worked out their pose since they last moved: pooled and inactive objects that nobody reads, such
// as a bubble's unused faces, are not visited at every move of their owner.
void SceneObject::PoseChanged()
{
    if (std::exchange(_isWorldPoseStale, true))
        return;
    if (_parent && _parent->_freshChildren > 0)
        --_parent->_freshChildren;
    for (size_t i = 0; i < _children.size() && _freshChildren > 0; ++i)
        _children[i]->PoseChanged();
    _freshChildren = 0;
}

void SceneObject::UpdateWorldPose() const
{
    if (!_isWorldPoseStale)
        return;
    _worldMatrix = Math::Compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent) {
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
    _isWorldPoseStale = false;
    _isToLocalFresh = false;
    if (_parent)
        ++_parent->_freshChildren;
    ++_poseVersion;
}

} // namespace Platform
