#pragma once

#include "engine/core/Prelude.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"

namespace BrellowEngine {

/// Pieces of music under one id, of which one is picked at random.
struct SoundFacadeMusicInfo {
    static void Describe(Type<SoundFacadeMusicInfo>& type);

    Handle<SoundClip> GetClip() const;

    std::string musicGroupName;
    std::vector<Handle<SoundClip>> audioClips;
    /// Loaded when picked; used only without `audioClips`.
    std::vector<std::string> resourceLoadedAudioClips;
    float volume = 1;
    float pan = 0;
};

/// Variants of an effect under one id, of which one is picked at random.
struct SoundFacadeSoundEffectInfo {
    static void Describe(Type<SoundFacadeSoundEffectInfo>& type);

    Handle<SoundClip> GetClip() const;

    std::string soundGroupName;
    std::vector<Handle<SoundClip>> audioClips;
    Handle<MixerGroup> mixer;
    /// In a full pool it takes over a player of a lower priority.
    int poolPriority = 0;
    float volume = 1;
    float pitch = 1;
    float pan = 0;
    /// From 0, the same everywhere, to 1, wholly in space.
    float space = 0;
    /// Not heard, as the platform has no reverberation.
    float reverbZoneMix = 1;
    float dopplerLevel = 0;
    ERollOff rolloffMode = ERollOff::LOGARITHMIC;
    float minDistance = 1;
    float spread = 0;
    float maxDistance = 500;
};

} // namespace BrellowEngine
