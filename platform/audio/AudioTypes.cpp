/*
 * Registers the audio types and adds the sound step to the frame loop's sound phase.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/Sound.h"
#include "platform/audio/SoundSource.h"
#include "platform/scene/FrameLoop.h"

namespace Platform {

void RegisterAudioTypes()
{
    Types::Register<Mixer, MixerGroup, SoundClip, SoundListener, SoundSource>();
    FrameLoop::AddSystem(EFramePhase::SOUND, &Sound::Advance);
}

} // namespace Platform
