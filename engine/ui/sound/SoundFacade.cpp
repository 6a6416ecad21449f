/*
 * Starts the game's sound system, keeps its players and listener up to date each frame, and turns
 * the player's volumes into mixer levels. Initialise builds the pools, music tracks and lookups in
 * a fixed order and sets _initialised last; until then Tick and LateTick return at once. Volume
 * calls are static: they reach the channel's entry through _instance, change it, and
 * ApplyChannelVolume sends the result to the mixer. LoadData feeds stored values through those
 * same calls, and SaveData writes volumes and user mutes back, both only when _saveLevels is on.
 */
#include "engine/ui/sound/SoundFacade.h"

#include "engine/ui/sound/SoundFacadePool.h"
#include "platform/content/ContentNode.h"
#include "platform/content/ContentPack.h"
#include "platform/storage/Store.h"

namespace BrellowEngine {

namespace {

// The channel number is part of the key, so prefix "sfv_" and channel 2 give "sfv_2".
std::string StoreKey(std::string_view prefix, int channel)
{
    return fmt::format("{}{}", prefix, channel);
}

/// Reads a map from ids to groups.
template <class Group>
void ReadGroups(const ContentNode& map, std::vector<Group>& groups, std::string Group::* id)
{
    // The map key is written after the record is converted, so it wins over an id inside the
    // record. Groups already in the list stay.
    for (const auto& [name, record] : map.Entries())
        groups.emplace_back(record.template As<Group>()).*id = name;
}

} // namespace

void SoundFacade::Describe(Type<SoundFacade>& type)
{
    type.Base<InitialisationObject>();
    type.Field("_saveLevels", &SoundFacade::_saveLevels);
    type.Field("_mixerProject", &SoundFacade::_mixerProject);
    type.Field("_mixerGroupMusicTrack1", &SoundFacade::_mixerGroupMusicTrack1);
    type.Field("_mixerGroupMusicTrack2", &SoundFacade::_mixerGroupMusicTrack2);
    type.Field("_mixerGroupEffects", &SoundFacade::_mixerGroupEffects);
    type.Field("_oneShotPoolSize", &SoundFacade::_oneShotPoolSize);
    type.Field("_loopingPoolSize", &SoundFacade::_loopingPoolSize);
    type.Field("_music", &SoundFacade::_music);
    type.Field("_soundEffectGroups", &SoundFacade::_soundEffectGroups);
    type.Field("_groupFolder", &SoundFacade::_groupFolder);
    type.Field("_debugReportPoolStatus", &SoundFacade::_debugReportPoolStatus);
}

void SoundFacade::Created()
{
    InitialisationObject::Created();
    Owner().KeepAcrossScenes();
    StartRoutine(FollowRoutine());
}

void SoundFacade::Destroyed()
{
    InitialisationObject::Destroyed();
    // Before that, the levels are not the player's yet.
    if (_initialised)
        SaveData();
}

void SoundFacade::startInitialising()
{
    // Turns away a call that arrives while Initialise is still running.
    if (_currentState == InitialisationState::INITIALISING)
        return;
    _currentState = InitialisationState::INITIALISING;
    Initialise();
    _currentState = InitialisationState::FINISHED;
}

void SoundFacade::Initialise()
{
    Log::Info("Initialising Sound Facade");
    // Comes before the pools and LoadData: the pool constructor parents its players to
    // _pInstance(), and the volume setters do nothing while _instance is empty.
    _instance = this;
    SoundSpawnBehaviourRegistrar::Register();
    _oneShotPool = std::make_shared<SoundFacadePool>(_oneShotPoolSize, "OneShot");
    _loopingPool = std::make_shared<SoundFacadePool>(_loopingPoolSize, "Looping");
    _asMusic1 = CreateMusicTrack("Music1", _mixerGroupMusicTrack1);
    _asMusic2 = CreateMusicTrack("Music2", _mixerGroupMusicTrack2);

    const Handle<SceneObject> listener = Owner().Find("Listener");
    _listener = (listener ? listener : SceneObject::Create("Listener", &Owner()))->GetOrAddComponent<SoundListener>();

    if (!_mixerGroupMusicTrack1)
        Log::Error("mixerMusicTrack1 has not been set on SoundFacade");
    if (!_mixerGroupMusicTrack2)
        Log::Error("mixerMusicTrack2 has not been set on SoundFacade");

    // The folder must be read before the lookups are built, because these hold pointers into the
    // two vectors and appending could move the elements.
    ReadGroupFolder();
    BuildLookups();
    SetLevel(MIXER_PARAM_VOL_MUSIC1, VOLUME_DB_MIN);
    SetLevel(MIXER_PARAM_VOL_MUSIC2, VOLUME_DB_MIN);
    LoadData();
    _initialised = true;
}

Handle<SoundSource> SoundFacade::CreateMusicTrack(std::string name, Handle<MixerGroup> group) const
{
    const Handle<SoundSource> track = SceneObject::Create(std::move(name), &Owner())->AddComponent<SoundSource>();
    track->loop = true;
    track->group = group;
    return track;
}

void SoundFacade::ReadGroupFolder()
{
    if (_groupFolder.empty())
        return;
    for (const std::string& path : ContentPack::List(_groupFolder)) {
        // A faulty file costs its own sounds, not the start of the game.
        Guarded([&] {
            // The extension is dropped before loading, so "sounds/battle.json" is loaded as
            // "sounds/battle".
            const ContentNode file = ContentNode::Load(std::filesystem::path(path).replace_extension().string());
            file.AllowKeys({"music", "effects"});
            ReadGroups(file["music"], _music, &SoundFacadeMusicInfo::musicGroupName);
            ReadGroups(file["effects"], _soundEffectGroups, &SoundFacadeSoundEffectInfo::soundGroupName);
        });
    }
}

// On a duplicate id the last group wins. Folder groups were appended after the component's own, so
// they replace those of the same id in the lookup.
void SoundFacade::BuildLookups()
{
    for (const SoundFacadeMusicInfo& group : _music)
        _musicLookup[group.musicGroupName] = &group;
    for (SoundFacadeSoundEffectInfo& group : _soundEffectGroups) {
        if (!group.mixer)
            group.mixer = _mixerGroupEffects;
        _sfxLookup[group.soundGroupName] = &group;
    }
}

void SoundFacade::Tick()
{
    if (!_initialised)
        return;
    if (_isMusicFading)
        UpdateMusicFade();
    if (_isGameSfxFading)
        UpdateGameSFXFade();
    _oneShotPool->UpdateUsedElements();
    _loopingPool->UpdateUsedElements();
    if (std::exchange(_debugReportPoolStatus, false))
        Log::Info(_oneShotPool->ReportPools());
}

void SoundFacade::LateTick()
{
    if (!_initialised)
        return;
    _oneShotPool->LateUpdateUsedElements();
    _loopingPool->LateUpdateUsedElements();
    MoveListener();
}

/// Cameras move after `LateTick`.
Routine SoundFacade::FollowRoutine()
{
    while (true) {
        co_await EndOfFrame();
        MoveListener();
    }
}

// Without a target the listener stays where it was last put.
void SoundFacade::MoveListener() const
{
    if (_listener && _audioListenerFollowTransform)
        _listener->Owner().SetPositionAndRotation(_audioListenerFollowTransform->Position(),
                                                  _audioListenerFollowTransform->Rotation());
}

// Volumes

SoundFacade::MixerGroupVolume* SoundFacade::Channel(eVolumeChannels channel)
{
    return _instance && _instance->_mixerProject ? &_instance->_volumes.at(static_cast<size_t>(channel)) : nullptr;
}

void SoundFacade::SetVolumeLevel(eVolumeChannels channel, float volume, bool saveVolumes)
{
    MixerGroupVolume* levels = Channel(channel);
    if (!levels)
        return;
    // A volume of 0 is kept as 0.0001, because log10(0) is minus infinity and would reach the
    // mixer as such.
    levels->_volume = std::max(Math::Clamp01(volume), VOLUME_SCALAR_MIN);
    _instance->ApplyChannelVolume(channel);
    if (saveVolumes)
        _instance->SaveData();
}

float SoundFacade::GetVolumeLevel(eVolumeChannels channel)
{
    const MixerGroupVolume* levels = Channel(channel);
    return levels ? levels->_volume : 0;
}

void SoundFacade::UserMuteChannel(eVolumeChannels channel, bool mute)
{
    if (MixerGroupVolume* levels = Channel(channel)) {
        levels->_userMute = mute;
        _instance->ApplyChannelVolume(channel);
    }
}

bool SoundFacade::IsChannelMutedByUser(eVolumeChannels channel)
{
    const MixerGroupVolume* levels = Channel(channel);
    return levels && levels->_userMute;
}

// The request reaches _requestedMute through the callback in MixerGroupVolume and leaves the
// user's own mute alone.
void SoundFacade::RequestMuteChannel(eVolumeChannels channel, bool mute, const ObjectKey& requester, int priority)
{
    if (MixerGroupVolume* levels = Channel(channel)) {
        levels->RequestMute(mute, requester, priority);
        _instance->ApplyChannelVolume(channel);
    }
}

std::string_view SoundFacade::GetMizerGroupNameFromChannelType(eVolumeChannels channel)
{
    // The order must match eVolumeChannels, which indexes this array; NUM_CHANNELS falls outside
    // it and gives an empty name.
    constexpr std::array parameters{MIXER_PARAM_VOL_MASTER, MIXER_PARAM_VOL_MUSIC_MASTER, MIXER_PARAM_VOL_SFX_MASTER,
                                    MIXER_PARAM_VOL_SFX_GUI, MIXER_PARAM_VOL_SFX_GAME};
    const auto index = static_cast<size_t>(channel);
    return index < parameters.size() ? parameters[index] : "";
}

void SoundFacade::ApplyChannelVolume(eVolumeChannels channel) const
{
    const MixerGroupVolume& levels = _volumes.at(static_cast<size_t>(channel));
    // A mute writes the floor to the mixer but leaves _volume as it is, so unmuting brings the old
    // level back: 0.5 returns to about -6 dB.
    SetLevel(GetMizerGroupNameFromChannelType(channel),
             levels._pMute() ? VOLUME_DB_MIN : ConvertLinearScalarToLogarithmicValue(levels._volume));
}

void SoundFacade::SetLevel(std::string_view parameter, float decibels) const
{
    if (_mixerProject)
        _mixerProject->SetDecibels(parameter, decibels);
}

float SoundFacade::Level(std::string_view parameter) const
{
    // Full level, 0 dB, stands in when there is no mixer or it has no value for the parameter.
    return _mixerProject ? _mixerProject->Decibels(parameter).value_or(VOLUME_DB_MAX) : VOLUME_DB_MAX;
}

void SoundFacade::LoadData()
{
    if (!_saveLevels)
        return;
    // A channel with no stored key keeps its default, and its mixer parameter is left untouched.
    for (int index = 0; index < CHANNEL_COUNT; ++index) {
        const auto channel = static_cast<eVolumeChannels>(index);
        if (const std::string key = StoreKey(PREFS_KEY_PREFIX_MUTE, index); Store::Has(key))
            UserMuteChannel(channel, Store::GetInt(key) > 0);
        // Saving is off here: SaveData writes all channels at once, so saving after channel 0
        // would overwrite the stored levels of channels 1 to 4 with defaults before they are read.
        if (const std::string key = StoreKey(PREFS_KEY_PREFIX_VOLUME, index); Store::Has(key))
            SetVolumeLevel(channel, Store::GetFloat(key), false);
    }
}

void SoundFacade::SaveData() const
{
    if (!_saveLevels)
        return;
    for (int index = 0; index < CHANNEL_COUNT; ++index) {
        // A requested mute is not stored, so it does not carry over to the next run.
        Store::SetFloat(StoreKey(PREFS_KEY_PREFIX_VOLUME, index), _volumes[index]._volume);
        Store::SetInt(StoreKey(PREFS_KEY_PREFIX_MUTE, index), _volumes[index]._userMute ? 1 : 0);
    }
}

} // namespace BrellowEngine
