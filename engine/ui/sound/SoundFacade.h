/*
 * Gives the rest of the game one object to ask for sound. Volume, mute and listener calls are
 * static and work through the shared _instance and _audioListenerFollowTransform; music and effect
 * calls are made on the instance. Sound groups live in two vectors, with maps from id to pointers
 * into them, and effect players live in two pools, one for one-shot and one for looping sounds.
 * startInitialising has to run first: the instance handle, music tracks, lookups and pools are
 * empty until then.
 */
#pragma once

#include "engine/boot/InitialisationObject.h"
#include "engine/lifecycle/flow/BooleanStateRequests.h"
#include "engine/ui/sound/SoundGroups.h"

#include <map>

namespace BrellowEngine {

class SoundFacadePool;

/// Everything that the game plays goes through here, by group id: music on two tracks that cross-fade, and effects on
/// pooled players. It also keeps the player's volumes. It exists from its start-up job on, across scenes.
class SoundFacade : public InitialisationObject {
public:
    // The values are indexes into _volumes and into the list of parameter names, and they become
    // part of the store keys. A new channel belongs just before NUM_CHANNELS, with its name added
    // to that list: inserting one at the front would make the level saved as "sfv_1" apply to a
    // different channel.
    enum class eVolumeChannels { MASTER, MUSIC_MASTER, SFX_MASTER, SFX_GUI, SFX_GAME, NUM_CHANNELS };
    enum class eMusicState { NONE, TRACK1, TRACK2 };

    using OnCompleted = Callback<const SoundFacadeSoundEffectInfo&>;
    using Sources = std::vector<Handle<SoundSource>>;

    static constexpr float VOLUME_DB_MIN = -80;
    static constexpr float VOLUME_DB_MAX = 0;
    // The lowest linear volume that is kept. It converts to VOLUME_DB_MIN: 20 * log10(0.0001) = 20
    // * -4 = -80.
    static constexpr float VOLUME_SCALAR_MIN = 0.0001f;
    static constexpr float VOLUME_SCALAR_MAX = 1;
    // These names are passed to the mixer as they are, so they must match its parameters. The two
    // tracks have levels of their own, apart from the music master that the player's volume sets.
    static constexpr std::string_view MIXER_PARAM_VOL_MUSIC1 = "Music1Volume";
    static constexpr std::string_view MIXER_PARAM_VOL_MUSIC2 = "Music2Volume";
    static constexpr std::string_view MIXER_PARAM_VOL_MASTER = "MasterVolume";
    static constexpr std::string_view MIXER_PARAM_VOL_MUSIC_MASTER = "MusicMasterVolume";
    static constexpr std::string_view MIXER_PARAM_VOL_SFX_MASTER = "SFXMaster";
    static constexpr std::string_view MIXER_PARAM_VOL_SFX_GUI = "SFXGUIVolume";
    static constexpr std::string_view MIXER_PARAM_VOL_SFX_GAME = "SFXGameVolume";
    static constexpr std::string_view PREFS_KEY_PREFIX_VOLUME = "sfv_";
    static constexpr std::string_view PREFS_KEY_PREFIX_MUTE = "sfm_";
    static constexpr std::string_view DEFAULT_SPAWN_BEHAVIOUR = "SoundSpawnBehaviourBase";

    static void Describe(Type<SoundFacade>& type);

    static Handle<SoundFacade> _pInstance() { return _instance; }
    static bool _pExists() { return static_cast<bool>(_instance); }
    // Unscaled, so slowing or pausing game time does not stretch the delay of a sound: the pooled
    // players compare their start times with this.
    static float _pRealTime() { return static_cast<float>(Clock::UnscaledTime()); }

    // Volumes are linear, up to 1. Without a facade or its mixer these do nothing.
    static void SetVolumeLevel(eVolumeChannels channel, float volume, bool saveVolumes = true);
    // Returns 0 when there is no facade or mixer; a volume set through SetVolumeLevel is never
    // below 0.0001.
    static float GetVolumeLevel(eVolumeChannels channel);
    static void UserMuteChannel(eVolumeChannels channel, bool mute);
    // Ignores mutes made through RequestMuteChannel, so a channel can be silent while this is
    // false.
    static bool IsChannelMutedByUser(eVolumeChannels channel);
    static void RequestMuteChannel(eVolumeChannels channel, bool mute, const ObjectKey& requester, int priority = 0);
    static std::string_view GetMizerGroupNameFromChannelType(eVolumeChannels channel);
    // Needs a value above 0. For example, 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB.
    static float ConvertLinearScalarToLogarithmicValue(float value) { return 20 * std::log10(value); }

    // The target is static, so it can be set before the facade exists. The listener takes both its
    // position and its rotation.
    static void MakeAudioListenerTrackTransform(Handle<SceneObject> target) { _audioListenerFollowTransform = target; }
    static Handle<SceneObject> _pAudioListenerFollowTransform() { return _audioListenerFollowTransform; }

    void PlayMusic(std::string_view soundGroupID, float crossFadeTime = 0, bool allowRetrigger = false);
    void FadeMusicOut(float fadeTime);
    void FadeGameSFXOut(float fadeTime, bool resetFadeOnActiveSceneChange);

    // Each gives the source that plays the sound, which is the caller's only until that ends; none when no player is
    // free. A sound plays at the origin, at a location, or following an object.
    Handle<SoundSource> PlayOneShotSFX(std::string_view soundGroupID, float delay = 0,
                                       OnCompleted onCompletedAction = {}, std::string_view tagName = {},
                                       std::string_view spawnBehaviour = DEFAULT_SPAWN_BEHAVIOUR);
    Handle<SoundSource> PlayOneShotSFX(std::string_view soundGroupID, Vec3 location, float delay = 0,
                                       OnCompleted onCompletedAction = {}, std::string_view tagName = {},
                                       std::string_view spawnBehaviour = DEFAULT_SPAWN_BEHAVIOUR);
    Handle<SoundSource> PlayOneShotSFX(std::string_view soundGroupID, Handle<SceneObject> follow, float delay = 0,
                                       OnCompleted onCompletedAction = {}, std::string_view tagName = {},
                                       std::string_view spawnBehaviour = DEFAULT_SPAWN_BEHAVIOUR);
    Handle<SoundSource> PlayLoopingSFX(std::string_view soundGroupID, float delay = 0,
                                       OnCompleted onCompletedAction = {}, std::string_view tagName = {},
                                       std::string_view spawnBehaviour = DEFAULT_SPAWN_BEHAVIOUR);
    Handle<SoundSource> PlayLoopingSFX(std::string_view soundGroupID, Vec3 location, float delay = 0,
                                       OnCompleted onCompletedAction = {}, std::string_view tagName = {},
                                       std::string_view spawnBehaviour = DEFAULT_SPAWN_BEHAVIOUR);
    Handle<SoundSource> PlayLoopingSFX(std::string_view soundGroupID, Handle<SceneObject> follow, float delay = 0,
                                       OnCompleted onCompletedAction = {}, std::string_view tagName = {},
                                       std::string_view spawnBehaviour = DEFAULT_SPAWN_BEHAVIOUR);

    void StopAllLoopingAudio();
    void StopAllLoopingAudioByGroupName(std::string_view soundGroupID);
    void StopAllLoopingAudioByClipName(std::string_view clipName);
    void StopAllLoopingAudioByTag(std::string_view tagName);
    void StopAllLoopingAudioByTrackedTransform(Handle<SceneObject> tracked);
    void StopLoopingAudioByAudioSource(Handle<SoundSource> source);

    // One-shot sounds come before looping ones.
    Handle<SoundSource> GetPlayingAudioSourceByTag(std::string_view tagName) const;
    Handle<SoundSource> GetPlayingAudioSourceByClipName(std::string_view clipName) const;
    void GetAllPlayingAudioSourcesByTag(std::string_view tagName, Sources& sources) const;
    void GetAllPlayingAudioSourcesByClipName(std::string_view clipName, Sources& sources) const;

private:
    // Taken from the enum, so the array and the load and save loops grow with it.
    static constexpr int CHANNEL_COUNT = static_cast<int>(eVolumeChannels::NUM_CHANNELS);

    // One channel's state. Either mute silences it, so both must be off before it is heard again,
    // and _volume keeps the level meanwhile.
    struct MixerGroupVolume {
        bool _pMute() const { return _requestedMute || _userMute; }
        void RequestMute(bool wantMute, const ObjectKey& requester, int priority)
        {
            _muteRequests.RequestState(wantMute, requester, priority, true);
        }

        bool _userMute = false;
        float _volume = VOLUME_SCALAR_MAX;
        bool _requestedMute = false;
        // Both callbacks capture this, so the struct must stay where it was built; a copy's
        // callbacks would still refer to the original. The fixed-size array in the facade keeps it
        // in place.
        BooleanStateRequests _muteRequests{[this](bool mute) { _requestedMute = mute; },
                                           [this] { return _requestedMute; }};
    };

    struct EffectRequest;

    void Created() override;
    void Destroyed() override;
    void Tick() override;
    void LateTick() override;
    void startInitialising() override;
    void Initialise();
    Handle<SoundSource> CreateMusicTrack(std::string name, Handle<MixerGroup> group) const;
    void ReadGroupFolder();
    void BuildLookups();
    Routine FollowRoutine();
    void MoveListener() const;

    /// Null without a facade or a mixer.
    static MixerGroupVolume* Channel(eVolumeChannels channel);
    void ApplyChannelVolume(eVolumeChannels channel) const;
    void SetLevel(std::string_view parameter, float decibels) const;
    float Level(std::string_view parameter) const;
    void LoadData();
    void SaveData() const;

    void BeginMusicFade(float duration);
    void UpdateMusicFade();
    void EndMusicFade();
    void UpdateGameSFXFade();
    void FadeGameSFXOut_OnActiveSceneChanged(const std::string& sceneName);
    void ResetGameSFXFade();

    Handle<SoundSource> PlayEffect(const EffectRequest& request, bool isLoop);

    inline static Handle<SoundFacade> _instance;
    inline static Handle<SceneObject> _audioListenerFollowTransform;

    // While off, levels are neither loaded nor saved.
    bool _saveLevels = false;
    Handle<Mixer> _mixerProject;
    Handle<MixerGroup> _mixerGroupMusicTrack1;
    Handle<MixerGroup> _mixerGroupMusicTrack2;
    /// For the effects that name no mixer group.
    Handle<MixerGroup> _mixerGroupEffects;
    // Pool sizes are read in Initialise, and a pool does not grow: with 32, at most 32 one-shot
    // sounds play or wait at once.
    int _oneShotPoolSize = 32;
    int _loopingPoolSize = 16;
    // Neither list may grow or be reordered after BuildLookups, since the lookups point at the
    // elements.
    std::vector<SoundFacadeMusicInfo> _music;
    std::vector<SoundFacadeSoundEffectInfo> _soundEffectGroups;
    /// A folder of the pack whose files add to those two lists.
    std::string _groupFolder;
    // Set it to log the one-shot pool on the next Tick, which clears it again.
    bool _debugReportPoolStatus = false;

    // std::less<> lets a lookup take a std::string_view without building a std::string.
    std::map<std::string, const SoundFacadeMusicInfo*, std::less<>> _musicLookup;
    std::map<std::string, const SoundFacadeSoundEffectInfo*, std::less<>> _sfxLookup;
    std::array<MixerGroupVolume, CHANNEL_COUNT> _volumes;
    eMusicState _currentMusicState = eMusicState::NONE;
    Handle<SoundSource> _asMusic1;
    Handle<SoundSource> _asMusic2;
    const SoundFacadeMusicInfo* _currentMusicGroup = nullptr;
    Handle<SoundListener> _listener;

    bool _isMusicFading = false;
    float _musicFadeStartTime = 0;
    float _musicFadeDuration = 0;
    float _music1FadeStartDB = 0;
    float _music2FadeStartDB = 0;
    bool _isGameSfxFading = false;
    float _gameSfxFadeStartTime = 0;
    float _gameSfxFadeDuration = 0;
    float _gameSfxFadeStartDB = 0;

    // Set at the end of Initialise. It keeps the ticks off pools that do not exist yet, and keeps
    // Destroyed from overwriting the saved levels with defaults.
    bool _initialised = false;
    std::shared_ptr<SoundFacadePool> _oneShotPool;
    std::shared_ptr<SoundFacadePool> _loopingPool;
};

} // namespace BrellowEngine
