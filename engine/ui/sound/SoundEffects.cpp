/*
 * Plays and stops sound effects through two pools of players, one for one-shots and one for loops.
 * The Play overloads pack their arguments into an EffectRequest; PlayEffect then finds the sound
 * group, picks a player according to the spawn behaviour and hands it the request, with a callback
 * that returns it to its pool. The bulk stops reach loops alone, while the lookups ask both pools.
 * Until _initialised is set, those stops do nothing and the lookups find nothing.
 */
#include "engine/ui/sound/SoundFacade.h"

#include "engine/ui/sound/SoundFacadePool.h"

namespace BrellowEngine {

// The overloads below fill this by position, so the order of the fields matters. The texts are
// views of the caller's strings and the request lives just for the call, so whatever must outlast
// it has to be copied.
struct SoundFacade::EffectRequest {
    std::string_view soundGroupID;
    float delay;
    OnCompleted onCompleted;
    std::string_view tagName;
    std::string_view spawnBehaviour;
    // This and the next field keep their defaults when a sound has neither a place nor an object
    // to follow.
    Vec3 location = Math::Zero;
    Handle<SceneObject> follow = {};
};

Handle<SoundSource> SoundFacade::PlayOneShotSFX(std::string_view soundGroupID, float delay,
                                                OnCompleted onCompletedAction, std::string_view tagName,
                                                std::string_view spawnBehaviour)
{
    return PlayEffect({soundGroupID, delay, onCompletedAction, tagName, spawnBehaviour}, false);
}

Handle<SoundSource> SoundFacade::PlayOneShotSFX(std::string_view soundGroupID, Vec3 location, float delay,
                                                OnCompleted onCompletedAction, std::string_view tagName,
                                                std::string_view spawnBehaviour)
{
    return PlayEffect({soundGroupID, delay, onCompletedAction, tagName, spawnBehaviour, location}, false);
}

Handle<SoundSource> SoundFacade::PlayOneShotSFX(std::string_view soundGroupID, Handle<SceneObject> follow, float delay,
                                                OnCompleted onCompletedAction, std::string_view tagName,
                                                std::string_view spawnBehaviour)
{
    return PlayEffect({soundGroupID, delay, onCompletedAction, tagName, spawnBehaviour, Math::Zero, follow}, false);
}

Handle<SoundSource> SoundFacade::PlayLoopingSFX(std::string_view soundGroupID, float delay,
                                                OnCompleted onCompletedAction, std::string_view tagName,
                                                std::string_view spawnBehaviour)
{
    return PlayEffect({soundGroupID, delay, onCompletedAction, tagName, spawnBehaviour}, true);
}

Handle<SoundSource> SoundFacade::PlayLoopingSFX(std::string_view soundGroupID, Vec3 location, float delay,
                                                OnCompleted onCompletedAction, std::string_view tagName,
                                                std::string_view spawnBehaviour)
{
    return PlayEffect({soundGroupID, delay, onCompletedAction, tagName, spawnBehaviour, location}, true);
}

Handle<SoundSource> SoundFacade::PlayLoopingSFX(std::string_view soundGroupID, Handle<SceneObject> follow, float delay,
                                                OnCompleted onCompletedAction, std::string_view tagName,
                                                std::string_view spawnBehaviour)
{
    return PlayEffect({soundGroupID, delay, onCompletedAction, tagName, spawnBehaviour, Math::Zero, follow}, true);
}

// Returns an empty handle when the group is unknown or no player could be had, and otherwise
// whatever the player's LoadAudio gives.
Handle<SoundSource> SoundFacade::PlayEffect(const EffectRequest& request, bool isLoop)
{
    using enum SoundSpawnBehaviourBase::CREATION_BEHAVIOUR;

    const auto found = _sfxLookup.find(request.soundGroupID);
    if (found == _sfxLookup.end()) {
        Log::Error("No SFX with Group ID Key: {}", request.soundGroupID);
        return {};
    }
    const SoundFacadeSoundEffectInfo& group = *found->second;
    const SoundSpawnBehaviourBase::Shared behaviour = SoundSpawnBehaviourBase::Find(request.spawnBehaviour);
    SoundFacadePool& pool = isLoop ? *_loopingPool : *_oneShotPool;

    SoundFacadePool::Element player;
    // CREATE_NEW goes straight to a free player. ALWAYS_MODIFY accepts only one the pool already
    // has for this group, so it plays nothing when there is none. Any other behaviour tries the
    // existing player first, then a free one.
    if (behaviour->_pCreationBehaviour() != CREATE_NEW)
        player = pool.GetExistingElementByGroupName(group.soundGroupName);
    // Recorded before a free player may be taken, since afterwards both cases hold a player and
    // LoadAudio has to be told which it is.
    const bool isModified = static_cast<bool>(player);
    if (!player && behaviour->_pCreationBehaviour() != ALWAYS_MODIFY)
        player = pool.GetFreeElement(group.poolPriority);
    if (!player) {
        // A one-shot that gets no player is dropped without a message, while a loop is logged.
        if (isLoop)
            Log::Error("No free elements!");
        return {};
    }
    // The callback is bound to the pool that supplied the player, so loops and one-shots go back
    // to their own.
    return player->LoadAudio(group, request.delay, {&pool, &SoundFacadePool::ReturnToPool}, request.onCompleted,
                             request.tagName, behaviour, request.location, request.follow, isModified, isLoop);
}

void SoundFacade::StopAllLoopingAudio()
{
    if (_initialised)
        _loopingPool->StopAll();
}

void SoundFacade::StopAllLoopingAudioByGroupName(std::string_view soundGroupID)
{
    if (_initialised)
        _loopingPool->StopAllByGroupName(soundGroupID);
}

void SoundFacade::StopAllLoopingAudioByClipName(std::string_view clipName)
{
    if (_initialised)
        _loopingPool->StopAllByClipName(clipName);
}

void SoundFacade::StopAllLoopingAudioByTag(std::string_view tagName)
{
    if (_initialised)
        _loopingPool->StopAllByTag(tagName);
}

void SoundFacade::StopAllLoopingAudioByTrackedTransform(Handle<SceneObject> tracked)
{
    if (_initialised)
        _loopingPool->StopAllByTransform(tracked);
}

void SoundFacade::StopLoopingAudioByAudioSource(Handle<SoundSource> source)
{
    // A source without a pooled player on its object is stopped directly.
    if (!source)
        return;
    // Through its player, which may still be waiting out a delay.
    if (const auto player = source->GetComponent<SoundFacadePooledElement>())
        player->Stop();
    else
        source->Stop();
}

Handle<SoundSource> SoundFacade::GetPlayingAudioSourceByTag(std::string_view tagName) const
{
    if (!_initialised)
        return {};
    // One-shots are asked first, so when both pools have a match the loop is not reported.
    const Handle<SoundSource> oneShot = _oneShotPool->FindActiveAudioSourceByTag(tagName);
    return oneShot ? oneShot : _loopingPool->FindActiveAudioSourceByTag(tagName);
}

Handle<SoundSource> SoundFacade::GetPlayingAudioSourceByClipName(std::string_view clipName) const
{
    if (!_initialised)
        return {};
    const Handle<SoundSource> oneShot = _oneShotPool->FindActiveAudioSource(clipName);
    return oneShot ? oneShot : _loopingPool->FindActiveAudioSource(clipName);
}

void SoundFacade::GetAllPlayingAudioSourcesByTag(std::string_view tagName, Sources& sources) const
{
    // Emptied before the check, so that the caller does not read the results of an earlier search.
    sources.clear();
    if (!_initialised)
        return;
    _oneShotPool->FindActiveAudioSourcesByTag(tagName, sources, false);
    _loopingPool->FindActiveAudioSourcesByTag(tagName, sources, false);
}

void SoundFacade::GetAllPlayingAudioSourcesByClipName(std::string_view clipName, Sources& sources) const
{
    sources.clear();
    if (!_initialised)
        return;
    _oneShotPool->FindActiveAudioSources(clipName, sources);
    _loopingPool->FindActiveAudioSources(clipName, sources);
}

} // namespace BrellowEngine
