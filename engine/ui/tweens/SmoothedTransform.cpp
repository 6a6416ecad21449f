/*
 * Moves an object towards a target's pose, with a separate rule for each of three position axes
 * and three Euler angles. The tick methods all call Follow, which acts for the one chosen as
 * _updateType. Follow reads both poses, passes each axis through its SmoothingSpec, and writes the
 * results back.
 */
#include "engine/ui/tweens/SmoothedTransform.h"

#include "engine/core/math/MathHelper.h"

namespace BrellowEngine {

void SmoothedTransform::SmoothingSpec::Describe(Type<SmoothingSpec>& type)
{
    type.Field("_type", &SmoothingSpec::_type);
    type.Field("_param", &SmoothingSpec::_param);
}

float SmoothedTransform::SmoothingSpec::Approach(float current, float target, float dt) const
{
    switch (_type) {
    case ESmoothingType::NO_SMOOTH: return target;
    // Does not use dt, so the pace depends on the number of steps: from 0 to 10 with a _param of
    // 0.25 gives 2.5, then 4.375.
    case ESmoothingType::EXP: return Math::LerpUnclamped(current, target, _param);
    case ESmoothingType::LAMBDA: return MathHelper::LambdaApproach(current, target, _param, dt);
    // Leaves the axis at its present value, whatever the target does.
    case ESmoothingType::IGNORE: break;
    }
    return current;
}

float SmoothedTransform::SmoothingSpec::ApproachAngle(float current, float target, float dt) const
{
    // Smooths the signed difference down to 0 and adds the target back, which avoids the jump at
    // 360. From 350 to 10 the difference is -20; half of it closed leaves -10, and the result is
    // 0.
    return Approach(Math::DeltaAngle(target, current), 0, dt) + target;
}

void SmoothedTransform::Describe(Type<SmoothedTransform>& type)
{
    type.Field("_targetTransform", &SmoothedTransform::_targetTransform);
    type.Field("_updateType", &SmoothedTransform::_updateType);
    type.Field("_smoothingSpecPosX", &SmoothedTransform::_smoothingSpecPosX);
    type.Field("_smoothingSpecPosY", &SmoothedTransform::_smoothingSpecPosY);
    type.Field("_smoothingSpecPosZ", &SmoothedTransform::_smoothingSpecPosZ);
    type.Field("_smoothingSpecRotX", &SmoothedTransform::_smoothingSpecRotX);
    type.Field("_smoothingSpecRotY", &SmoothedTransform::_smoothingSpecRotY);
    type.Field("_smoothingSpecRotZ", &SmoothedTransform::_smoothingSpecRotZ);
    type.Method("SetTarget", &SmoothedTransform::SetTarget);
}

void SmoothedTransform::Follow(EUpdateType moment, float dt)
{
    // Also covers an object without a target, which stays where it is.
    if (moment != _updateType || !_targetTransform)
        return;
    const Vec3 position = Owner().Position();
    const Vec3 angles = Math::ToEuler(Owner().Rotation());
    // Read before this object is moved, since a target below it in the scene would move along.
    const Vec3 targetPosition = _targetTransform->Position();
    const Vec3 targetAngles = Math::ToEuler(_targetTransform->Rotation());
    Owner().SetPosition({_smoothingSpecPosX.Approach(position.x, targetPosition.x, dt),
                         _smoothingSpecPosY.Approach(position.y, targetPosition.y, dt),
                         _smoothingSpecPosZ.Approach(position.z, targetPosition.z, dt)});
    Owner().SetRotation(Math::Euler(_smoothingSpecRotX.ApproachAngle(angles.x, targetAngles.x, dt),
                                    _smoothingSpecRotY.ApproachAngle(angles.y, targetAngles.y, dt),
                                    _smoothingSpecRotZ.ApproachAngle(angles.z, targetAngles.z, dt)));
}

} // namespace BrellowEngine
