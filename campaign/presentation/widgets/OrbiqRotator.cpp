/*
 * Advances an angle by the frame time and writes it to the object's local z rotation, keeping x
 * and y.
 */
#include "campaign/presentation/widgets/OrbiqRotator.h"

namespace VantrixOrbiqSDK {

void OrbiqRotator::Describe(Type<OrbiqRotator>& type)
{
    type.Field("_rotationRate", &OrbiqRotator::_rotationRate);
    type.Field("_resetRotationOnEnable", &OrbiqRotator::_resetRotationOnEnable);
}

void OrbiqRotator::Enabled()
{
    if (_resetRotationOnEnable)
        _angle = 0;
    ApplyAngle();
}

void OrbiqRotator::Tick()
{
    UpdateAngle();
    ApplyAngle();
}

void OrbiqRotator::UpdateAngle()
{
    // At 90 degrees a second, a frame of 0.5 seconds takes 350 to 395, which wraps to 35.
    _angle = std::fmod(_angle + _rotationRate * Clock::DeltaTime(), 360.f);
}

void OrbiqRotator::ApplyAngle()
{
    const Vec3 angles = Math::ToEuler(Owner().LocalRotation());
    Owner().SetLocalRotation(Math::Euler(angles.x, angles.y, -_angle));
}

} // namespace VantrixOrbiqSDK
