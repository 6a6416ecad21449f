/*
 * Replays clips and punches scales, each from a clean start.
 */
#include "game/ui/screens/WidgetMotion.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Tween.h"

namespace Velmor::Widgets {

void Replay(Handle<ClipPlayer> animation)
{
    if (!animation)
        return;
    animation->Rewind();
    animation->Play();
}

void ResetPose(SceneObject& object)
{
    object.SetLocalScale(Vec3(1));
    object.SetLocalRotation(Math::Euler(0, 0, 0));
}

void Punch(Handle<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity, float delay,
           std::source_location where)
{
    if (!object)
        return;
    // Kill before reset, or the old tween could change the scale again.
    Tween::KillAll(object);
    object->SetLocalScale(Vec3(1));
    // Passing `where` along makes the tween carry the place that called `Punch`, not this line.
    Tween::PunchScale({object, where}, punch, seconds, vibrato, elasticity).Delay(delay);
}

} // namespace Velmor::Widgets
