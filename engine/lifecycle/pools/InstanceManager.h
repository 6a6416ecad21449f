/*
 * Wraps a prefab pool so that callers get a component of one class instead of a scene object, and
 * keeps a list of the components handed out. Creation allocates from the pool, lists the component
 * and runs the manager's hook before the instance's own; destruction runs the hooks the other way
 * round, then unlists the component and returns its object. An instance stores its manager and its
 * place in the list, so unlisting needs no search. The pool's state events reach overridable
 * methods that switch the object on or off.
 */
#pragma once

#include "engine/boot/InitialisationProxy.h"
#include "engine/lifecycle/pools/PrefabPool.h"

#include <list>

namespace BrellowEngine {

template <class T>
class IObjectDestroyer {
public:
    virtual void DestroyObject(Handle<T> inst) = 0;

protected:
    // Protected and not virtual, so that outside code cannot delete an object through this
    // interface.
    ~IObjectDestroyer() = default;
};

/// `InstanceManager<InstanceT>`, or `InstanceManager<SingletonT, InstanceT>` for a manager of which there is one.
template <class... Types>
class InstanceManager;

/// The base of a manager that hands out components of one class from a pool, and lists those that are out.
template <class InstanceT>
class InstanceManager<InstanceT>
    : public Component, public IObjectDestroyer<InstanceT>, public InitialisationProxy::ITarget {
public:
    using InstanceList = std::list<Handle<InstanceT>>;

    /// What `InstanceT` derives from.
    class IInstance {
    public:
        virtual void OnInstanceCreated() {}
        virtual void OnDestroyInstance() {}

        /// The manager that will take it back; none while it is not handed out.
        Handle<IObjectDestroyer<InstanceT>> _pInstanceDestroyer() const { return _instanceDestroyer; }

    protected:
        ~IInstance() = default;

    private:
        friend class InstanceManager;

        // While this is set, `_pInstanceListNode` points into that manager's list; while it is
        // empty, the iterator must not be used.
        Handle<IObjectDestroyer<InstanceT>> _instanceDestroyer;
        typename InstanceList::iterator _pInstanceListNode;
    };

    static void Describe(Type<InstanceManager>& type)
    {
        type.Field("_initType", &InstanceManager::_initType);
        type.Field("_prefabPool", &InstanceManager::_prefabPool);
    }

    /// Only for a `MANUAL` manager.
    void Initialize()
    {
        if (_initType == EInitializeType::MANUAL)
            _Initialize();
        else
            Log::Error("[InstanceManager] Initialize: Unexpected init type: {}", EnumName(_initType));
    }

    void SetPrefabPool(Handle<PrefabPool> newPrefabPool)
    {
        // Nothing more is needed for the same pool, or before initialisation, when `_Initialize`
        // sets up whichever pool is stored by then.
        if (std::exchange(_prefabPool, newPrefabPool) == newPrefabPool || !_isInitialized)
            return;
        Log::Warning("[InstanceManager] SetPrefabPool: Reinitializing prefab pool");
        InitializePrefabPool();
    }

    /// A copy of the list, oldest first.
    std::vector<Handle<InstanceT>> _pInstances() const { return {_activeList.begin(), _activeList.end()}; }

    void DestroyObject(Handle<InstanceT> inst) override { DestroyInstance(inst); }

    void OnStartInitialising() override
    {
        if (_initType == EInitializeType::INIT_FACADE) {
            _initState = InitialisationState::INITIALISING;
            _Initialize();
        }
        // Set for every init type, though only `INIT_FACADE` does its work here.
        _initState = InitialisationState::FINISHED;
    }

    EInitializeType _initType = EInitializeType::AWAKE;

protected:
    void Created() override
    {
        if (_initType == EInitializeType::AWAKE)
            _Initialize();
    }

    void Started() override
    {
        if (_initType == EInitializeType::START)
            _Initialize();
    }

    virtual void OnInitializeManager() {}
    virtual void OnManagerInitialized() {}
    virtual void OnInstanceCreated(Handle<InstanceT>) {}
    virtual void OnDestroyInstance(Handle<InstanceT>) {}
    virtual void OnSetInstanceStateAllocated(Handle<InstanceT> inst) { inst->Owner().SetActive(true); }
    virtual void OnSetInstanceStateFree(Handle<InstanceT> inst) { inst->Owner().SetActive(false); }

    const InstanceList& _pInstanceList() const { return _activeList; }

    /// None when the pool has nothing to give.
    Handle<InstanceT> CreateInstance()
    {
        const Handle<SceneObject> object = _prefabPool ? _prefabPool->AllocateFromPool() : nullptr;
        const Handle<InstanceT> inst = object ? object->GetComponent<InstanceT>() : nullptr;
        if (!inst)
            return {};

        // A pool that reuses its oldest object hands out one that is still listed.
        IInstance& instance = *inst;
        Unlist(instance);
        // Iterators of a `std::list` stay valid while other nodes come and go, so `Unlist` can
        // erase with this one later.
        instance._pInstanceListNode = _activeList.insert(_activeList.end(), inst);
        instance._instanceDestroyer = this;
        OnInstanceCreated(inst);
        instance.OnInstanceCreated();
        return inst;
    }

    // The hooks run while the instance is still listed and still names its manager. `inst` must
    // not be null, and a pool must be set.
    void DestroyInstance(Handle<InstanceT> inst)
    {
        IInstance& instance = *inst;
        instance.OnDestroyInstance();
        OnDestroyInstance(inst);
        Unlist(instance);
        _prefabPool->ReturnToPool(&inst->Owner());
    }

    void DestroyAllInstances()
    {
        // Entries whose handle has gone empty are removed here, since the walk below skips them
        // and would leave them listed.
        _activeList.remove_if([](const Handle<InstanceT>& inst) { return !inst; });
        // Walks a copy, because `DestroyInstance` erases from `_activeList`. With A and B listed,
        // A's hook may destroy B as well; B then names no manager and is passed over.
        for (const Handle<InstanceT>& inst : _pInstances()) {
            if (inst && inst->_pInstanceDestroyer())
                DestroyInstance(inst);
        }
    }

private:
    void _Initialize()
    {
        if (_isInitialized)
            Log::Warning("[InstanceManager] _Initialize: Reinitializing");
        // Runs before the pool is prepared, so a subclass can still choose one here: on the first
        // run `_isInitialized` is false, and `SetPrefabPool` merely stores it.
        OnInitializeManager();
        InitializePrefabPool();
        _isInitialized = true;
        OnManagerInitialized();
    }

    void InitializePrefabPool()
    {
        if (!_prefabPool)
            return;
        // The handlers go in before `SafeInitialize`, because a pool that fills itself there
        // raises the free event for each new instance.
        _prefabPool->_OnSetInstanceStateAllocated.AddOnce(this, &InstanceManager::OnObjectAllocated);
        _prefabPool->_OnSetInstanceStateFree.AddOnce(this, &InstanceManager::OnObjectFreed);
        _prefabPool->SafeInitialize();
    }

    void OnObjectAllocated(Handle<SceneObject> object)
    {
        if (const Handle<InstanceT> inst = object->GetComponent<InstanceT>())
            OnSetInstanceStateAllocated(inst);
    }

    void OnObjectFreed(Handle<SceneObject> object)
    {
        if (const Handle<InstanceT> inst = object->GetComponent<InstanceT>())
            OnSetInstanceStateFree(inst);
    }

    void Unlist(IInstance& instance)
    {
        // Guards the erase against an instance that is not in this list. Clearing the destroyer
        // afterwards makes a second call do nothing.
        if (instance._instanceDestroyer != this)
            return;
        _activeList.erase(instance._pInstanceListNode);
        instance._instanceDestroyer = {};
    }

    Handle<PrefabPool> _prefabPool;
    bool _isInitialized = false;
    InstanceList _activeList;
};

template <class SingletonT, class InstanceT>
class InstanceManager<SingletonT, InstanceT> : public InstanceManager<InstanceT> {
public:
    static Handle<SingletonT> _pInstance() { return _instance; }

protected:
    void Created() override
    {
        // A second manager removes its own object and skips the base's `Created`, so the first
        // stays registered.
        if (_instance) {
            Destroy(&this->Owner());
            return;
        }
        _instance = static_cast<SingletonT*>(this);
        InstanceManager<InstanceT>::Created();
    }

    void Destroyed() override
    {
        // The end of a duplicate must not unregister the first manager.
        if (_instance == this)
            _instance = {};
    }

private:
    inline static Handle<SingletonT> _instance;
};

} // namespace BrellowEngine
