/*
 * Runs one sound at a time on a reusable source, from delay to completion. LoadAudio stores the
 * request and either starts it or leaves it waiting; UpdateElement starts a waiting sound when its
 * time comes and, once the source has stopped, calls the two completions. _startTime and
 * _startedPlaying tell a waiting sound from one that has begun or was called off.
 */
#include "engine/ui/sound/SoundFacadePooledElement.h"

#include "engine/ui/sound/SoundFacade.h"

namespace BrellowEngine {

Handle<SoundSource> SoundFacadePooledElement::LoadAudio(const SoundFacadeSoundEffectInfo& group, float delay,
                                                        Callback<Handle<SoundFacadePooledElement>> onCompleted,
                                                        Callback<const SoundFacadeSoundEffectInfo&> onCompletedBespoke,
                                                        std::string_view tagName,
                                                        SoundSpawnBehaviourBase::Shared behaviour, Vec3 position,
                                                        Handle<SceneObject> followed, bool isModified, bool isLoop)
{
    _audioSource->group = group.mixer;
    _audioSource->loop = isLoop;
    _spawnBehaviour = std::move(behaviour);
    _tag = tagName;
    _onCompleted = std::move(onCompleted);
    _onCompletedBespoke = std::move(onCompletedBespoke);
    _soundEffectInfo = &group;
    _trackableTransform = followed;
    Owner().SetPosition(followed ? followed->Position() : position);

    // A sound that goes on keeps its clip, since another variant would cut it off.
    if (isModified && !_spawnBehaviour->_pRetrigger()) {
        // The tag, callbacks and followed object are already the new request's, but the clip and
        // start time stay as they were.
        _spawnBehaviour->OnSoundContinue(*_audioSource);
        return _audioSource;
    }

    _audioSource->SetClip(group.GetClip());
    // At real time 10 a delay of 0.5 gives 10.5, and the sound starts in the first update at or
    // after that. A negative delay counts as 0.
    _startTime = SoundFacade::_pRealTime() + std::max(delay, 0.f);
    _startedPlaying = false;
    if (delay <= 0)
        StartPlaying();
    return _audioSource;
}

// The settings are written anew, since the source may still carry those of another group. The
// spawn behaviour runs last, so what it changes on the source is not overwritten here.
void SoundFacadePooledElement::StartPlaying()
{
    const SoundFacadeSoundEffectInfo& group = *_soundEffectInfo;
    SoundSource& source = *_audioSource;
    _startedPlaying = true;
    source.volume = group.volume;
    source.pitch = group.pitch;
    source.pan = group.pan;
    source.spatialBlend = group.space;
    source.doppler = group.dopplerLevel;
    source.spread = group.spread;
    source.rollOff = group.rolloffMode;
    source.minDistance = group.minDistance;
    source.maxDistance = group.maxDistance;
    source.SetTime(0);
    source.Play();
    _spawnBehaviour->OnSoundPlay(source);
}

void SoundFacadePooledElement::UpdateElement()
{
    if (IsWaiting()) {
        if (SoundFacade::_pRealTime() >= _startTime)
            StartPlaying();
        return;
    }
    if (!IsOver())
        return;

    Guarded([this] { _onCompletedBespoke.Take()(*_soundEffectInfo); });
    // The caller's completion may have given this very player a new sound.
    if (IsOver())
        _onCompleted.Take()(this);
}

void SoundFacadePooledElement::LateUpdateElement()
{
    if (_trackableTransform)
        Owner().SetPosition(_trackableTransform->Position());
}

// A sound still waiting has nothing to silence, so its start time becomes NEVER; it then counts as
// over instead of starting later.
void SoundFacadePooledElement::Stop()
{
    _audioSource->Stop();
    if (!_startedPlaying)
        _startTime = NEVER;
}

// A LoadAudio must follow, which also replaces _onCompleted: with _startedPlaying false and an old
// start time, the next update could play the previous sound again.
void SoundFacadePooledElement::OnHijack()
{
    _audioSource->Stop();
    _onCompletedBespoke = {};
    _startedPlaying = false;
}

} // namespace BrellowEngine
