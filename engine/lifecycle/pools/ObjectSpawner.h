#pragma once

#include "engine/lifecycle/pools/IObjectInstantiator.h"

namespace BrellowEngine {

/// Places objects from an instantiator in the scene, keeps track of them, and gives them back when they are despawned.
class ObjectSpawner : public Component {
public:
    using OnSpawnedAction = std::function<void(Handle<SceneObject>)>;

    class IOwner {
    public:
        virtual void OnSpawned(Handle<SceneObject> obj) = 0;
        virtual void OnDespawn(Handle<SceneObject> obj) = 0;

    protected:
        ~IOwner() = default;
    };

    /// For a component on a spawned object.
    class ISpawnObject {
    public:
        virtual Handle<SceneObject> _pGameObject() const = 0;
        virtual void OnSpawned() = 0;
        virtual void OnDespawn() = 0;

        /// None while it is not spawned.
        Handle<ObjectSpawner> _pSpawner() const { return _spawner; }
        void _pSpawner(Handle<ObjectSpawner> spawner) { _spawner = spawner; }

    protected:
        ~ISpawnObject() = default;

    private:
        Handle<ObjectSpawner> _spawner;
    };

    class ISpawnPoints {
    public:
        /// `position` comes in as the spawner's own. False means that there is no point to be had.
        virtual bool ChooseSpawnPoint(Vec3& position) = 0;

    protected:
        ~ISpawnPoints() = default;
    };

    class SimpleSpawnPoint final : public ISpawnPoints {
    public:
        explicit SimpleSpawnPoint(Vec3 pos = {0, 0, 0}) : _pos(pos) {}
        bool ChooseSpawnPoint(Vec3& position) override;

    private:
        Vec3 _pos;
    };

    static void Describe(Type<ObjectSpawner>& type);

    bool _pIsValid() const { return static_cast<bool>(_objectInstantiatorInt); }

    Handle<SceneObject> SpawnObject(Vec3 spawnPos);
    void SpawnObjects(int count, Vec3 spawnPos, const OnSpawnedAction& onSpawned = {});
    /// Without `spawnPoints` the default ones choose, and without those the objects appear at the spawner.
    void SpawnObjects(int count, ISpawnPoints* spawnPoints, const OnSpawnedAction& onSpawned = {});
    void DespawnObject(Handle<SceneObject> obj);
    void DespawnAll();

protected:
    void Created() override;
    void Tick() override;

private:
    struct ObjectData {
        Handle<SceneObject> _gameObject;
        Handle<ISpawnObject> _spawnObject;
    };

    bool CheckCanSpawn() const;
    void WarnOfFailedSpawn(std::string_view problem) const;
    Handle<SceneObject> Spawn(Vec3 spawnPos, const OnSpawnedAction& onSpawned);
    ObjectData RecordSpawn(Handle<SceneObject> obj);
    void Despawn(const ObjectData& data);
    void NotifyDespawn(const ObjectData& data);

    Handle<SceneObject> _owner;
    Handle<IOwner> _ownerInt;
    Handle<SceneObject> _objectInstantiator;
    Handle<IObjectInstantiator> _objectInstantiatorInt;
    Handle<SceneObject> _objectContainer;
    Handle<SceneObject> _defaultSpawnPoints;
    Handle<ISpawnPoints> _defaultSpawnPointsInt;
    std::vector<ObjectData> _objects;
    bool _isFailedSpawnError = false;
    bool _isCheckRespawn = false;
};

namespace SpawnObjectUtils {

/// Has the object's spawner despawn it, if it has one.
void Despawn(ObjectSpawner::ISpawnObject& spawnObj);

} // namespace SpawnObjectUtils
} // namespace BrellowEngine
