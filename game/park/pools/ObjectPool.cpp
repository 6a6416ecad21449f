/*
 * Hands out pooled objects and takes them back without the caller knowing the pool. The named
 * getters pick a pool of the current _instance and go through AllocateFromPool, which records the
 * object's pool in _objToPoolDict; ReturnToPool reads that record to find the way back. A record
 * with a null pool means that the object is not out. Both the instance and the table are
 * class-wide.
 */
#include "game/park/pools/ObjectPool.h"

namespace Velmor {

void ObjectPool::Describe(Type<ObjectPool>& type)
{
    type.Base<InitialisationObject>();
    type.Field("_visitorPool", &ObjectPool::_visitorPool);
    type.Field("_fishSplashPool", &ObjectPool::_fishSplashPool);
    type.Field("_emojiPool", &ObjectPool::_emojiPool);
    type.Field("_spawnPfxPool", &ObjectPool::_spawnPfxPool);
    type.Field("_bubblesPfxPool", &ObjectPool::_bubblesPfxPool);
    type.Field("_tipPool", &ObjectPool::_tipPool);
}

void ObjectPool::startInitialising()
{
    _currentState = InitialisationState::INITIALISING;
    _instance = this;
    // The table outlives any one ObjectPool, so records whose object handle has become empty are
    // cleared out here.
    std::erase_if(_objToPoolDict, [](const auto& record) { return !record.first; });

    // The emoji pool starts itself.
    for (const Handle<PrefabPool>& pool : {_visitorPool, _fishSplashPool, _spawnPfxPool, _bubblesPfxPool, _tipPool}) {
        if (pool)
            pool->Initialize();
    }
    _currentState = InitialisationState::FINISHED;
}

// Taking a pointer to the member lets one null check on _instance serve every getter; before
// start-up they all give null.
Handle<PrefabPool> ObjectPool::Pool(Handle<PrefabPool> ObjectPool::* which)
{
    return _instance ? (*_instance).*which : nullptr;
}

Handle<SceneObject> ObjectPool::GetVisitor()
{
    return AllocateFromPool(Pool(&ObjectPool::_visitorPool));
}

Handle<SceneObject> ObjectPool::GetFishSplash()
{
    return AllocateFromPool(Pool(&ObjectPool::_fishSplashPool));
}

Handle<SceneObject> ObjectPool::GetSpawnPfx()
{
    return AllocateFromPool(Pool(&ObjectPool::_spawnPfxPool));
}

Handle<SceneObject> ObjectPool::GetEmoji(std::optional<Vec3> position, std::optional<Quat> rotation,
                                         Handle<SceneObject> parent)
{
    return AllocateFromPool(Pool(&ObjectPool::_emojiPool), position, rotation, parent);
}

Handle<SceneObject> ObjectPool::GetTip(std::optional<Vec3> position, std::optional<Quat> rotation,
                                       Handle<SceneObject> parent)
{
    return AllocateFromPool(Pool(&ObjectPool::_tipPool), position, rotation, parent);
}

Handle<SceneObject> ObjectPool::GetBubblesPfx(std::optional<Vec3> position, std::optional<Quat> rotation,
                                              Handle<SceneObject> parent)
{
    return AllocateFromPool(Pool(&ObjectPool::_bubblesPfxPool), position, rotation, parent);
}

Handle<SceneObject> ObjectPool::AllocateFromPool(Handle<PrefabPool> pool, std::optional<Vec3> position,
                                                 std::optional<Quat> rotation, Handle<SceneObject> parent)
{
    const Handle<SceneObject> obj = pool ? pool->AllocateFromPool(position, rotation, parent) : nullptr;
    // Overwrites the null that an earlier return left in the record. A failed allocation is not
    // recorded.
    if (obj)
        _objToPoolDict[obj] = pool;
    return obj;
}

void ObjectPool::ReturnToPool(Handle<SceneObject> obj)
{
    // The record is cleared first, as an object may give itself back again while it is being put away. It stays in
    // the table for the object's next turn.
    const auto record = _objToPoolDict.find(obj);
    if (record == _objToPoolDict.end())
        return;
    // A second return of the same object finds null here and does nothing, so the pool gets it
    // back once per allocation.
    if (const Handle<PrefabPool> pool = std::exchange(record->second, nullptr); pool && obj)
        pool->ReturnToPool(obj);
}

void ObjectPool::ReturnAllVisitorsToPool()
{
    const Handle<PrefabPool> visitors = Pool(&ObjectPool::_visitorPool);
    if (!visitors)
        return;
    // The records are cleared before the pool takes its objects back, so a visitor that returns
    // itself meanwhile is ignored. Only values change, which keeps the loop over the table valid.
    for (auto& [obj, pool] : _objToPoolDict) {
        if (pool == visitors)
            pool = nullptr;
    }
    visitors->ReturnAllToPool();
}

} // namespace Velmor
