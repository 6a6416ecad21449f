/*
 * Compares every dolphin with the centre of the hole on each tick and shakes the hoop while one is
 * near.
 */
#include "game/park/areas/scenery/Hoop.h"

#include "game/park/creatures/Dolphin.h"
#include "platform/animation/Tween.h"

namespace Velmor {
namespace {

// Compared with a squared length, so the reach is about 1.41 units.
constexpr float DIST_THRESHOLD_SQRD = 2;
constexpr float SHAKE_DURATION = 0.5f;
constexpr float STRENGTH = 4;
constexpr int VIBRATO = 40;

} // namespace

void Hoop::Describe(Type<Hoop>& type)
{
    type.Field("_holeCenter", &Hoop::_holeCenter);
}

void Hoop::Tick()
{
    const auto isInHole = [this](Handle<SceneObject> dolphin) {
        return Math::SqrLength(dolphin->Position() - _holeCenter->Position()) <= DIST_THRESHOLD_SQRD;
    };
    if (!_holeCenter || std::ranges::none_of(Dolphin::_pAllDolphinTransforms(), isInHole))
        return;

    Tween::KillAll(&Owner());
    // Each new shake starts from the rotation stored at creation; otherwise the remains of
    // interrupted shakes would add up.
    Owner().SetLocalRotation(_originalRotation);
    Tween::ShakeRotation(&Owner(), SHAKE_DURATION, Vec3(STRENGTH), VIBRATO);
}

} // namespace Velmor
