/*
 * Keeps a rotation's quaternion and its three axes in step: every setter ends in the quaternion
 * one, which derives all the axes anew.
 */
#include "engine/core/math/SimpleTransform.h"

#include "engine/core/math/MathHelper.h"

namespace BrellowEngine {

namespace {

std::string Format(Vec3 v)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

} // namespace

Rotation3d::Rotation3d(const SceneObject& transform) : Rotation3d(transform.Rotation()) {}

void Rotation3d::_pQuaternion(Quat rotation)
{
    _quat = rotation;
    MathHelper::GetAxesFromQuaternion(_quat, _right, _up, _forward);
}

void Rotation3d::_pRight(Vec3 right)
{
    // Right (1,0,0) and up (0,1,0) give forward (0,0,1). The old forward plays no part, and
    // `right` must not be parallel to the current up, or the product is zero.
    const Vec3 forward = glm::cross(right, _up);
    _pQuaternion(Math::LookRotation(forward, glm::cross(forward, right)));
}

void Rotation3d::_pUp(Vec3 up)
{
    _pQuaternion(Math::LookRotation(glm::cross(_right, up), up));
}

void Rotation3d::_pForward(Vec3 forward)
{
    _pQuaternion(Math::LookRotation(forward, _up));
}

float Rotation3d::operator()(int i, int j) const
{
    const Vec3 axis = (*this)[i];
    // A `j` outside 0 to 2 throws, whereas an `i` outside that range reads a zero axis.
    return std::array{axis.x, axis.y, axis.z}.at(j);
}

std::string Rotation3d::ToString() const
{
    return fmt::format("[{0},{1},{2}]", Format(_right), Format(_up), Format(_forward));
}

SimpleTransform::SimpleTransform(const SceneObject& transform)
    : SimpleTransform(transform.Position(), transform.Rotation())
{}

std::string SimpleTransform::ToString() const
{
    return fmt::format("[{0},{1},{2},{3}]", Format(right()), Format(up()), Format(forward()), Format(_position));
}

} // namespace BrellowEngine
