#pragma once

#include "engine/lifecycle/EInitializeType.h"
#include "engine/lifecycle/pools/IObjectInstantiator.h"
#include "engine/lifecycle/pools/ObjectPool.h"

namespace BrellowEngine {

/// Makes its objects once, from templates, and then hands them out and takes them back, first freed first.
class PrefabPool : public Component, public IObjectInstantiator {
public:
    /// For components on a pooled object itself. They are called from the last to the first.
    class IPoolCallbacks {
    public:
        virtual void OnInstantiated(Handle<PrefabPool> /*pool*/) {}
        /// The object is active and in its place.
        virtual void OnAllocatedFromPool() {}
        /// The object is about to be put away.
        virtual void OnReturnToPool() {}

    protected:
        ~IPoolCallbacks() = default;
    };

    /// What an allocation does when nothing is free.
    enum class EInstantiateFailedPolicy { FAIL, USE_OLDEST, GROW_BY_ONE, GROW_BY_ORIG, GROW_DOUBLE };

    struct PrefabInfo {
        static void Describe(Type<PrefabInfo>& type);

        Handle<SceneObject> _prefab;
        int _count = 0;
    };

    static void Describe(Type<PrefabPool>& type);

    /// Later calls do nothing.
    void Initialize();
    /// Initialises only a `MANUAL` pool.
    void SafeInitialize();

    /// None when the pool is exhausted. Under a parent, the object keeps its place in the world and its local scale.
    Handle<SceneObject> AllocateFromPool(std::optional<Vec3> position = {}, std::optional<Quat> rotation = {},
                                         Handle<SceneObject> parent = {});
    void ReturnToPool(Handle<SceneObject> instance);
    void ReturnAllToPool();
    void ReportUsage() const;

    /// For tools that prepare a pool that has not come to life yet. Each answers whether it ran.
    bool OfflineCreateInstances();
    bool OfflineDestroyInstances();

    [[deprecated("Use AllocateFromPool instead")]] Handle<SceneObject> Instantiate() { return AllocateFromPool(); }
    [[deprecated("Use AllocateFromPool instead")]] Handle<SceneObject> Instantiate(Vec3 position, Quat rotation)
    {
        return AllocateFromPool(position, rotation);
    }
    [[deprecated("Use ReturnToPool instead")]] void Destroy(Handle<SceneObject> instance) { ReturnToPool(instance); }
    [[deprecated("Use ReturnAllToPool instead")]] void DestroyAllInstances() { ReturnAllToPool(); }

    Handle<SceneObject> CreateInstance() override { return AllocateFromPool(); }
    void DestroyInstance(Handle<SceneObject> inst) override { ReturnToPool(inst); }
    bool _pCanReuseInstances() const override { return _onInstantiateFailed == EInstantiateFailedPolicy::USE_OLDEST; }

    bool _pIsInitialised() const { return _instancePool != nullptr; }
    int _pPoolSize() const { return static_cast<int>(_instanceDatas.size()); }
    int _pActiveCount() const { return _instancePool ? _instancePool->ActiveCount() : 0; }
    bool _pCanGrow() const { return _onInstantiateFailed >= EInstantiateFailedPolicy::GROW_BY_ONE; }
    /// The parent of the free instances.
    Handle<SceneObject> _pInstanceContainerTransform() const;

    Event<Handle<SceneObject>> _OnSetInstanceStateAllocated;
    Event<Handle<SceneObject>> _OnSetInstanceStateFree;
    Event<Handle<SceneObject>> _OnInstanceCreated;

    EInitializeType _initType = EInitializeType::MANUAL;
    std::vector<PrefabInfo> _prefabs;
    std::string _instanceName;
    bool _isShuffleInstances = false;
    /// The instances come with the scene, listed in `_instanceDatas`.
    bool _isCreateOffline = false;
    /// Whether the pool itself activates, deactivates and reparents its instances.
    bool _isEnableDefaultInstanceStateSetting = true;
    Handle<SceneObject> _instanceContainerOverride;
    EInstantiateFailedPolicy _onInstantiateFailed = EInstantiateFailedPolicy::FAIL;
    bool _isGrowOk = false;
    bool _isTrackUsage = false;

protected:
    void Created() override;
    void Started() override;

private:
    struct InstanceData : IObjectPoolFFItem<InstanceData> {
        static void Describe(Type<InstanceData>& type);

        const std::vector<Handle<IPoolCallbacks>>& _pCallbacks();
        template <class... Args>
        void Notify(void (IPoolCallbacks::*callback)(Args...), Args... args);

        Handle<SceneObject> _instance;
        /// None for a clone of another instance.
        Handle<SceneObject> _prefab;
        std::vector<Handle<Component>> _callbackComponents;
        std::vector<Handle<IPoolCallbacks>> _callbacks;
    };
    using InstanceDataPtr = std::shared_ptr<InstanceData>;

    struct UsageData {
        int _minFreeCount = 0;
        int _growCount = 0;
    };

    std::string _pLogTag() const;
    std::string GrowthText() const;
    bool CheckOfflineAllowed(std::string_view operation) const;

    void CreateInstances();
    void FinaliseInstances();
    bool AddInstance(Handle<SceneObject> source, bool isTemplate);
    Handle<SceneObject> CopyInactive(Handle<SceneObject> source) const;
    bool Grow();
    int GrowthCount() const;

    InstanceDataPtr TakeInstance();
    InstanceDataPtr GetInstanceData(Handle<SceneObject> instance) const;
    void SetInstanceStateAllocated(Handle<SceneObject> instance);
    void SetInstanceStateFree(Handle<SceneObject> instance);

    std::vector<InstanceDataPtr> _instanceDatas;
    std::unordered_map<Handle<SceneObject>, InstanceDataPtr> _instanceDataDict;
    std::unique_ptr<ObjectPoolFF<InstanceData>> _instancePool;
    std::optional<UsageData> _usageData;
    int _origInstanceCount = 0;
    int _growCloneInstanceIdx = 0;
    bool _isPlaying = false;
};

} // namespace BrellowEngine
