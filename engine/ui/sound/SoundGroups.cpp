/*
 * Picks the clip to play for a music or effect group, and registers the fields of both kinds of
 * group under text names. Music can come from clips held directly or from resource names, while
 * effects have held clips alone.
 */
#include "engine/ui/sound/SoundGroups.h"

#include "platform/base/Random.h"
#include "platform/content/Resources.h"

namespace BrellowEngine {

void SoundFacadeMusicInfo::Describe(Type<SoundFacadeMusicInfo>& type)
{
    // The text is separate from the member, so renaming the member does not change the name it is
    // registered under.
    type.Field("musicGroupName", &SoundFacadeMusicInfo::musicGroupName);
    type.Field("audioClips", &SoundFacadeMusicInfo::audioClips);
    type.Field("resourceLoadedAudioClips", &SoundFacadeMusicInfo::resourceLoadedAudioClips);
    type.Field("volume", &SoundFacadeMusicInfo::volume);
    type.Field("pan", &SoundFacadeMusicInfo::pan);
}

Handle<SoundClip> SoundFacadeMusicInfo::GetClip() const
{
    // Held clips win: with two of them and five resource names, the names are never drawn from.
    if (!audioClips.empty())
        return Random::Pick(audioClips);
    // The draw is made among the names, so one resource is requested for each call and the rest
    // are left alone.
    if (!resourceLoadedAudioClips.empty())
        return Resources::Load<SoundClip>(Random::Pick(resourceLoadedAudioClips));
    // Both lists are empty, so the caller gets an empty handle.
    return {};
}

void SoundFacadeSoundEffectInfo::Describe(Type<SoundFacadeSoundEffectInfo>& type)
{
    type.Field("soundGroupName", &SoundFacadeSoundEffectInfo::soundGroupName);
    type.Field("audioClips", &SoundFacadeSoundEffectInfo::audioClips);
    type.Field("mixer", &SoundFacadeSoundEffectInfo::mixer);
    type.Field("poolPriority", &SoundFacadeSoundEffectInfo::poolPriority);
    type.Field("volume", &SoundFacadeSoundEffectInfo::volume);
    type.Field("pitch", &SoundFacadeSoundEffectInfo::pitch);
    type.Field("pan", &SoundFacadeSoundEffectInfo::pan);
    type.Field("space", &SoundFacadeSoundEffectInfo::space);
    type.Field("reverbZoneMix", &SoundFacadeSoundEffectInfo::reverbZoneMix);
    type.Field("dopplerLevel", &SoundFacadeSoundEffectInfo::dopplerLevel);
    type.Field("rolloffMode", &SoundFacadeSoundEffectInfo::rolloffMode);
    type.Field("minDistance", &SoundFacadeSoundEffectInfo::minDistance);
    type.Field("spread", &SoundFacadeSoundEffectInfo::spread);
    type.Field("maxDistance", &SoundFacadeSoundEffectInfo::maxDistance);
}

Handle<SoundClip> SoundFacadeSoundEffectInfo::GetClip() const
{
    // Keeps Random::Pick from being given an empty list.
    return audioClips.empty() ? nullptr : Random::Pick(audioClips);
}

} // namespace BrellowEngine
