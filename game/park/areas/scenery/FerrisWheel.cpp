#include "game/park/areas/scenery/FerrisWheel.h"

namespace Velmor {

void FerrisWheel_Rotation::Describe(Type<FerrisWheel_Rotation>& type)
{
    type.Field("speed", &FerrisWheel_Rotation::speed);
}

void FerrisWheel_Rotation::Tick()
{
    const Quat turn = Math::AngleAxis(speed * Clock::DeltaTime(), Math::Forward);
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * turn));
}

void FerrisWheel_SeatsPos::LateTick()
{
    const Handle<SceneObject> wheel = Owner().Parent();
    if (!wheel)
        return;
    // About the axle, so that it holds whichever way the wheel faces, and at the top as well.
    const Vec3 up = wheel->ToLocalDirection(Math::Up);
    Owner().SetLocalRotation(Math::AngleAxis(std::atan2(-up.x, up.y) * Math::RadToDeg, Math::Forward));
}

} // namespace Velmor
