/*
 * Creates a persistent scene object with the pool on it when `_pInstance` finds none, and
 * configures it in code from the subclass's `_pPrefab`. Instances then leave and come back as
 * `PrefabType` components through the inherited pool.
 */
#pragma once

#include "engine/lifecycle/pools/PrefabPool.h"
#include "platform/base/TypeName.h"

namespace BrellowEngine {

/// A pool of one template that creates itself on first use, and doubles when it runs out. `PoolType` is the subclass,
/// and `PrefabType` a component of the template.
template <class PoolType, class PrefabType>
class OnDemandPrefabPool : public PrefabPool {
public:
    static constexpr int INIT_POOL_SIZE = 16;

    static Handle<PoolType> _pInstance()
    {
        if (!_sInstance) {
            const Handle<SceneObject> object = SceneObject::Create(TypeName(typeid(PoolType)));
            object->KeepAcrossScenes();
            _sInstance = object->AddComponent<PoolType>();
        }
        return _sInstance;
    }

    Handle<PrefabType> InstantiateTyped()
    {
        const Handle<SceneObject> instance = AllocateFromPool();
        return instance ? instance->GetComponent<PrefabType>() : nullptr;
    }

    void Destroy(Handle<PrefabType> instance) { ReturnToPool(&instance->Owner()); }

protected:
    virtual Handle<SceneObject> _pPrefab() = 0;

    virtual void InitialiseBase()
    {
        const Handle<SceneObject> prefab = _pPrefab();
        if (!prefab)
            return;

        // With `MANUAL`, the base's `Started` does not initialise. The settings must all be in
        // place before `Initialize` below, which reads them while it makes the instances.
        _initType = EInitializeType::MANUAL;
        _prefabs = {{prefab, INIT_POOL_SIZE}};
        _instanceName = prefab->Name() + " (Clone)";
        _isShuffleInstances = false;
        _isCreateOffline = false;
        // From 16 instances the pool grows to 32, then to 64.
        _onInstantiateFailed = EInstantiateFailedPolicy::GROW_DOUBLE;
        _isGrowOk = true;
        Initialize();
    }

    void Created() override { InitialiseBase(); }

private:
    inline static Handle<PoolType> _sInstance;
};

} // namespace BrellowEngine
