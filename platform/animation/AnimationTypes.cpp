/*
 * Registers the animation types, then gives the frame loop their steps: tweens and animated
 * objects advance in the motion phase, camera directors in the camera phase. A new type or step of
 * this kind is added here.
 */
#include "platform/animation/AnimationTypes.h"

#include "platform/animation/Animator.h"
#include "platform/animation/CameraDirector.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/PreparedShake.h"
#include "platform/scene/FrameLoop.h"

namespace Platform {

void RegisterAnimationTypes()
{
    Types::Register<AnimationSet, Animator, ClipPlayer, PreparedShake, Path, VirtualCamera, CameraDolly, CameraShake,
                    CameraDirector>();
    FrameLoop::AddSystem(EFramePhase::MOTION, &Tween::AdvanceAll);
    FrameLoop::AddSystem(EFramePhase::MOTION, &Animated::AdvanceAll);
    FrameLoop::AddSystem(EFramePhase::CAMERAS, &CameraDirector::AdvanceAll);
}

} // namespace Platform
