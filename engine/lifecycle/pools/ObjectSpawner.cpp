/*
 * Resolves the interfaces it needs from scene objects at creation, then spawns and despawns
 * through the instantiator while a list records what is out. A spawn creates, records, places and
 * activates the object before it tells the owner, the spawned component and the caller's action,
 * in that order. A despawn tells the component and then the owner before the object goes back.
 * Without a resolved instantiator, nothing is spawned or despawned.
 */
#include "engine/lifecycle/pools/ObjectSpawner.h"

namespace BrellowEngine {
namespace {

template <class Interface>
Handle<Interface> Resolve(Handle<SceneObject> holder, std::string_view role)
{
    // An unset holder is no error here, since the owner and the spawn points are optional; a
    // holder that lacks the interface is.
    if (!holder)
        return {};
    const Handle<Interface> found = holder->GetComponent<Interface>();
    if (!found)
        Log::Error("[ObjectSpawner] Bad {}", role);
    return found;
}

} // namespace

bool ObjectSpawner::SimpleSpawnPoint::ChooseSpawnPoint(Vec3& position)
{
    position = _pos;
    return true;
}

void ObjectSpawner::Describe(Type<ObjectSpawner>& type)
{
    type.Field("_owner", &ObjectSpawner::_owner);
    type.Field("_objectInstantiator", &ObjectSpawner::_objectInstantiator);
    type.Field("_objectContainer", &ObjectSpawner::_objectContainer);
    type.Field("_defaultSpawnPoints", &ObjectSpawner::_defaultSpawnPoints);
    type.Field("_isFailedSpawnError", &ObjectSpawner::_isFailedSpawnError);
}

Handle<SceneObject> ObjectSpawner::SpawnObject(Vec3 spawnPos)
{
    return CheckCanSpawn() ? Spawn(spawnPos, {}) : nullptr;
}

void ObjectSpawner::SpawnObjects(int count, Vec3 spawnPos, const OnSpawnedAction& onSpawned)
{
    SimpleSpawnPoint point(spawnPos);
    SpawnObjects(count, &point, onSpawned);
}

void ObjectSpawner::SpawnObjects(int count, ISpawnPoints* spawnPoints, const OnSpawnedAction& onSpawned)
{
    if (!CheckCanSpawn())
        return;

    for (int spawned = 0; spawned < count; ++spawned) {
        ISpawnPoints* const points = spawnPoints ? spawnPoints : _defaultSpawnPointsInt.Get();
        Vec3 position = Owner().Position();
        // A failed choice ends the whole batch, and what was placed before it stays: with a count
        // of 5 and a failure at the third, two objects remain.
        if (points && !points->ChooseSpawnPoint(position)) {
            WarnOfFailedSpawn("Failed to choose spawn point");
            return;
        }
        Spawn(position, onSpawned);
    }
}

void ObjectSpawner::DespawnObject(Handle<SceneObject> obj)
{
    if (!_pIsValid())
        return;

    const auto record = std::ranges::find(_objects, obj, &ObjectData::_gameObject);
    if (record == _objects.end()) {
        Log::Warning("[ObjectSpawner] Cannot despawn object");
        return;
    }
    // Copied and unlisted before the callbacks run, as these may spawn or despawn and so shift the
    // entries of `_objects`.
    const ObjectData data = *record;
    _objects.erase(record);
    Despawn(data);
}

void ObjectSpawner::DespawnAll()
{
    if (!_pIsValid())
        return;
    // Emptied first, so that objects spawned by a callback land in a fresh list that this walk
    // does not touch.
    for (const ObjectData& data : std::exchange(_objects, {}))
        Despawn(data);
}

void ObjectSpawner::Created()
{
    _ownerInt = Resolve<IOwner>(_owner, "owner");
    _objectInstantiatorInt = Resolve<IObjectInstantiator>(_objectInstantiator, "object instantiator");
    // `Resolve` is silent about an unset holder, and this is the one that cannot be left out.
    if (!_objectInstantiator)
        Log::Error("[ObjectSpawner] No object instantiator");
    _defaultSpawnPointsInt = Resolve<ISpawnPoints>(_defaultSpawnPoints, "spawn points");
    _isCheckRespawn = _objectInstantiatorInt && _objectInstantiatorInt->_pCanReuseInstances();
}

void ObjectSpawner::Tick()
{
    // Records whose object is gone are dropped without a despawn notice.
    std::erase_if(_objects, [](const ObjectData& data) { return !data._gameObject; });
}

bool ObjectSpawner::CheckCanSpawn() const
{
    if (!_pIsValid())
        WarnOfFailedSpawn("Cannot spawn objects");
    return _pIsValid();
}

void ObjectSpawner::WarnOfFailedSpawn(std::string_view problem) const
{
    if (_isFailedSpawnError)
        Log::Warning("[ObjectSpawner] {}", problem);
}

Handle<SceneObject> ObjectSpawner::Spawn(Vec3 spawnPos, const OnSpawnedAction& onSpawned)
{
    const Handle<SceneObject> obj = _objectInstantiatorInt->CreateInstance();
    if (!obj) {
        WarnOfFailedSpawn("Failed to instantiate object");
        return {};
    }

    // Comes before the placing, so that an object being reused hears of its old despawn where it
    // still stands.
    const ObjectData data = RecordSpawn(obj);
    if (_objectContainer)
        obj->SetParent(_objectContainer, EKeep::WORLD_POSE);
    obj->SetPosition(spawnPos);
    obj->SetActive(true);

    if (_ownerInt)
        _ownerInt->OnSpawned(obj);
    if (data._spawnObject) {
        data._spawnObject->_pSpawner(this);
        data._spawnObject->OnSpawned();
    }
    if (onSpawned)
        onSpawned(obj);
    return obj;
}

ObjectSpawner::ObjectData ObjectSpawner::RecordSpawn(Handle<SceneObject> obj)
{
    const auto record = _isCheckRespawn ? std::ranges::find(_objects, obj, &ObjectData::_gameObject) : _objects.end();
    if (record == _objects.end())
        return _objects.emplace_back(obj, obj->GetComponent<ISpawnObject>());

    // A reused object keeps its one record. Its old spawn ends with a notice but no
    // `DestroyInstance`, as the instantiator has just handed it out again.
    const ObjectData stillSpawned = *record;
    NotifyDespawn(stillSpawned);
    return stillSpawned;
}

void ObjectSpawner::Despawn(const ObjectData& data)
{
    NotifyDespawn(data);
    // Tested again, because the callbacks may have destroyed the object.
    if (data._gameObject)
        _objectInstantiatorInt->DestroyInstance(data._gameObject);
}

void ObjectSpawner::NotifyDespawn(const ObjectData& data)
{
    if (!data._gameObject)
        return;
    if (data._spawnObject)
        data._spawnObject->OnDespawn();
    // Cleared only after `OnDespawn`, which can thus still read its spawner. The second test
    // covers a component that was destroyed in that call.
    if (data._spawnObject)
        data._spawnObject->_pSpawner(nullptr);
    if (_ownerInt)
        _ownerInt->OnDespawn(data._gameObject);
}

void SpawnObjectUtils::Despawn(ObjectSpawner::ISpawnObject& spawnObj)
{
    if (const Handle<ObjectSpawner> spawner = spawnObj._pSpawner())
        spawner->DespawnObject(spawnObj._pGameObject());
}

} // namespace BrellowEngine
