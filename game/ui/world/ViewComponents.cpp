/*
 * Holds three independent components: one turns its object each frame, one sets a flag on the main
 * camera, and one gives its object to the sound facade for the audio listener to track.
 */
#include "game/ui/world/ViewComponents.h"

#include "engine/ui/sound/SoundFacade.h"
#include "platform/render/Camera.h"

namespace Velmor {

void RotateY::Describe(Type<RotateY>& type)
{
    type.Field("_speed", &RotateY::_speed);
}

void RotateY::Tick()
{
    // At a speed of 90, a frame of 0.02 seconds turns it 1.8 degrees.
    Owner().SetRotation(Owner().Rotation() * Math::Euler(0, _speed * Clock::DeltaTime(), 0));
}

void RenderDepth::Describe(Type<RenderDepth>& type)
{
    type.Method("SetCameraDepth", &RenderDepth::SetCameraDepth);
}

void RenderDepth::SetCameraDepth()
{
    if (const Handle<Camera> camera = Camera::Main())
        camera->wantsDepthTexture = true;
}

void MakeAudioListenerFollowThisOnAwake::Created()
{
    SoundFacade::MakeAudioListenerTrackTransform(&Owner());
}

} // namespace Velmor
