#pragma once

#include "engine/ui/sound/SoundGroups.h"
#include "engine/ui/sound/SoundSpawnBehaviours.h"

namespace BrellowEngine {

/// One player of a sound pool: it waits out a delay, plays, follows an object if asked to, and reports its end.
class SoundFacadePooledElement : public Component {
public:
    /// The group must outlive the sound. `isModified` says that this player has the group already.
    Handle<SoundSource> LoadAudio(const SoundFacadeSoundEffectInfo& group, float delay,
                                  Callback<Handle<SoundFacadePooledElement>> onCompleted,
                                  Callback<const SoundFacadeSoundEffectInfo&> onCompletedBespoke,
                                  std::string_view tagName, SoundSpawnBehaviourBase::Shared behaviour, Vec3 position,
                                  Handle<SceneObject> followed, bool isModified, bool isLoop);
    void UpdateElement();
    void LateUpdateElement();
    /// It completes in its next update.
    void Stop();
    /// Falls silent for a more important sound; its caller is never told.
    void OnHijack();

    Handle<SoundSource> _pAudioSource() const { return _audioSource; }
    void _pAudioSource(Handle<SoundSource> source) { _audioSource = source; }
    const std::string& _pTag() const { return _tag; }
    void _pTag(std::string tag) { _tag = std::move(tag); }
    int _pPriority() const { return _soundEffectInfo ? _soundEffectInfo->poolPriority : 0; }
    const SoundFacadeSoundEffectInfo* _pSoundEffectInfo() const { return _soundEffectInfo; }
    Handle<SceneObject> _pTrackableTransform() const { return _trackableTransform; }

private:
    static constexpr float NEVER = -1;

    bool IsWaiting() const { return !_startedPlaying && _startTime != NEVER; }
    bool IsOver() const { return !IsWaiting() && !_audioSource->IsPlaying(); }
    void StartPlaying();

    Handle<SoundSource> _audioSource;
    const SoundFacadeSoundEffectInfo* _soundEffectInfo = nullptr;
    Callback<Handle<SoundFacadePooledElement>> _onCompleted;
    Callback<const SoundFacadeSoundEffectInfo&> _onCompletedBespoke;
    std::string _tag;
    float _startTime = NEVER;
    bool _startedPlaying = false;
    Handle<SceneObject> _trackableTransform;
    SoundSpawnBehaviourBase::Shared _spawnBehaviour;
};

} // namespace BrellowEngine
