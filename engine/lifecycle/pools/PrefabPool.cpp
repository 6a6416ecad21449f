/*
 * Copies the configured templates, parks the copies under a container and lends them out.
 * `_instanceDatas` holds the instances' records, `_instanceDataDict` finds a record by its scene
 * object, and `_instancePool` tracks which are free; the three must stay in step. Nothing can be
 * allocated or returned before `Initialize` has filled them. When no instance is free, the policy
 * decides whether the pool takes back the oldest, grows or gives nothing. Components on an
 * instance that implement the callback interface are told of its creation, allocation and return.
 */
#include "engine/lifecycle/pools/PrefabPool.h"

#include "engine/core/Extensions.h"
#include "engine/lifecycle/ObjectText.h"

namespace BrellowEngine {

void PrefabPool::PrefabInfo::Describe(Type<PrefabInfo>& type)
{
    type.Field("_prefab", &PrefabInfo::_prefab);
    type.Field("_count", &PrefabInfo::_count);
}

void PrefabPool::InstanceData::Describe(Type<InstanceData>& type)
{
    type.Field("_instance", &InstanceData::_instance);
    type.Field("_prefab", &InstanceData::_prefab);
    type.Field("_callbackComponents", &InstanceData::_callbackComponents);
}

const std::vector<Handle<PrefabPool::IPoolCallbacks>>& PrefabPool::InstanceData::_pCallbacks()
{
    // Resumes where the cache ends, so a component is converted once. One that lacks the interface
    // still takes a null slot, which keeps both vectors in step and logs the error a single time.
    for (size_t index = _callbacks.size(); index < _callbackComponents.size(); ++index) {
        if (!_callbacks.emplace_back(_callbackComponents[index].As<IPoolCallbacks>())) {
            Log::Error("[PrefabPool] InstanceData.CheckCacheCallbacks: Component[{}]: '{}' does not inherit "
                       "IPoolComponents interface",
                       index, TextOf(_callbackComponents[index]));
        }
    }
    return _callbacks;
}

template <class... Args>
void PrefabPool::InstanceData::Notify(void (IPoolCallbacks::*callback)(Args...), Args... args)
{
    const auto& listeners = _pCallbacks();
    // Listeners are called in the reverse of their stored order, and null slots are skipped.
    for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
        if (*listener)
            (listener->Get()->*callback)(args...);
    }
}

void PrefabPool::Describe(Type<PrefabPool>& type)
{
    type.Field("_initType", &PrefabPool::_initType);
    type.Field("_prefabs", &PrefabPool::_prefabs);
    type.Field("_instanceName", &PrefabPool::_instanceName);
    type.Field("_isShuffleInstances", &PrefabPool::_isShuffleInstances);
    type.Field("_isCreateOffline", &PrefabPool::_isCreateOffline);
    type.Field("_isEnableDefaultInstanceStateSetting", &PrefabPool::_isEnableDefaultInstanceStateSetting);
    type.Field("_instanceContainerOverride", &PrefabPool::_instanceContainerOverride);
    type.Field("_onInstantiateFailed", &PrefabPool::_onInstantiateFailed);
    type.Field("_isGrowOk", &PrefabPool::_isGrowOk);
    type.Field("_isTrackUsage", &PrefabPool::_isTrackUsage);
    type.Field("_instanceDatas", &PrefabPool::_instanceDatas);
}

void PrefabPool::Initialize()
{
    if (_pIsInitialised())
        return;

    // Instances made offline already have their records, so only the count and the dictionary are
    // set up for them.
    if (_isCreateOffline)
        FinaliseInstances();
    else
        CreateInstances();

    // `next` lives on in the stored lambda. After 16 items, growing asks for index 16, the first
    // record that `Grow` appended.
    _instancePool = std::make_unique<ObjectPoolFF<InstanceData>>(
        _pPoolSize(), [this, next = size_t{0}]() mutable { return _instanceDatas.at(next++); });
    if (_isTrackUsage)
        _usageData = UsageData{._minFreeCount = _instancePool->FreeCount()};
}

void PrefabPool::SafeInitialize()
{
    // Does nothing for another init type, so a manager can call it without knowing how its pool is
    // set up.
    if (_initType == EInitializeType::MANUAL)
        Initialize();
}

Handle<SceneObject> PrefabPool::AllocateFromPool(std::optional<Vec3> position, std::optional<Quat> rotation,
                                                 Handle<SceneObject> parent)
{
    if (!_pIsInitialised()) {
        Log::Error("{}Not initialized", _pLogTag());
        return {};
    }

    const InstanceDataPtr data = TakeInstance();
    if (!data || !data->_instance)
        return {};

    const Handle<SceneObject> instance = data->_instance;
    SetInstanceStateAllocated(instance);
    if (position)
        instance->SetPosition(*position);
    if (rotation)
        instance->SetRotation(*rotation);
    if (parent) {
        // The local scale is put back after the parenting, so an instance of scale 1 appears twice
        // as large under a parent of scale 2.
        const Vec3 localScale = instance->LocalScale();
        instance->SetParent(parent, EKeep::WORLD_POSE);
        instance->SetLocalScale(localScale);
    }
    // Comes last, so that listeners find the state, pose and parent already set.
    data->Notify(&IPoolCallbacks::OnAllocatedFromPool);
    return instance;
}

void PrefabPool::ReturnToPool(Handle<SceneObject> instance)
{
    const InstanceDataPtr data = GetInstanceData(instance);
    if (!data) {
        Log::Error("[PrefabPool] ReturnToPool: Unexpected instance: {}", TextOf(instance));
        return;
    }

    data->Notify(&IPoolCallbacks::OnReturnToPool);
    SetInstanceStateFree(instance);
    // Switching the object off may make it return itself from within this call. The nested call
    // then frees the item, and this `Free` is ignored.
    _instancePool->Free(data);
}

void PrefabPool::ReturnAllToPool()
{
    if (!_pIsInitialised())
        return;

    // A copy, since an item that returns itself when it is disabled changes the list.
    const std::vector<InstanceDataPtr> handedOut = _instancePool->ActiveObjects();
    // Goes through all the listeners before the first object changes state.
    for (const InstanceDataPtr& data : handedOut)
        data->Notify(&IPoolCallbacks::OnReturnToPool);
    for (const InstanceDataPtr& data : handedOut) {
        SetInstanceStateFree(data->_instance);
        _instancePool->Free(data);
    }
}

void PrefabPool::ReportUsage() const
{
    // Usage must be tracked for a report. A pool that never grew and never had fewer than 3 items
    // free reports those 3 as unused.
    if (!_usageData || _instanceDatas.empty())
        return;

    if (_pPoolSize() > _origInstanceCount)
        Log::Info(GrowthText());
    else if (_usageData->_minFreeCount <= 0)
        Log::Info("{}- Has Used ALL Allocations, Consider Raising", _pLogTag());
    else
        Log::Info("{}- Has NOT Used Some Allocations: {}", _pLogTag(), _usageData->_minFreeCount);
}

bool PrefabPool::OfflineCreateInstances()
{
    if (!CheckOfflineAllowed("create"))
        return false;
    CreateInstances();
    return true;
}

bool PrefabPool::OfflineDestroyInstances()
{
    if (!CheckOfflineAllowed("destroy"))
        return false;
    // The records are moved out first, so the pool lists nothing while the objects are being
    // destroyed.
    for (const InstanceDataPtr& data : std::exchange(_instanceDatas, {}))
        DestroyNow(data->_instance);
    _instanceDataDict.clear();
    return true;
}

Handle<SceneObject> PrefabPool::_pInstanceContainerTransform() const
{
    return _instanceContainerOverride ? _instanceContainerOverride : &Owner();
}

void PrefabPool::Created()
{
    // Bars the offline operations from here on, even if the pool is initialised later.
    _isPlaying = true;
    if (_initType == EInitializeType::AWAKE)
        Initialize();
}

void PrefabPool::Started()
{
    if (_initType == EInitializeType::START)
        Initialize();
}

std::string PrefabPool::_pLogTag() const
{
    return fmt::format("[PrefabPool:{}] ", Name());
}

std::string PrefabPool::GrowthText() const
{
    // Reads `_usageData`, so callers must have checked that it is set.
    return fmt::format("{}- Has grown {} times; currSize={}, origSize={}", _pLogTag(), _usageData->_growCount,
                       _pPoolSize(), _origInstanceCount);
}

bool PrefabPool::CheckOfflineAllowed(std::string_view operation) const
{
    if (_isPlaying || _pIsInitialised())
        Log::Error("{}Offline {} not allowed when playing", _pLogTag(), operation);
    else if (!_isCreateOffline)
        Log::Error("{}Offline {} not allowed by settings", _pLogTag(), operation);
    else
        return true;
    return false;
}

void PrefabPool::CreateInstances()
{
    _instanceDatas.clear();
    for (const PrefabInfo& info : _prefabs) {
        for (int made = 0; info._prefab && made < info._count; ++made) {
            // A failure ends the copies of this template only; the next ones are still tried.
            if (!AddInstance(info._prefab, true)) {
                Log::Warning("{}Failed to instantiate instance from source '{}'", _pLogTag(), info._prefab->Name());
                break;
            }
        }
    }
    // Has to come before the pool is filled, because the items first go out in the order of this
    // list.
    if (_isShuffleInstances)
        Extensions::Shuffle(_instanceDatas);
    FinaliseInstances();
}

void PrefabPool::FinaliseInstances()
{
    // Null records go before the count is taken, since `_origInstanceCount` sets both a growth
    // step and the wrap-around in `Grow`.
    std::erase(_instanceDatas, nullptr);
    _origInstanceCount = _pPoolSize();
    _growCloneInstanceIdx = 0;
    _instanceDataDict.clear();
    // The dictionary is not among the described fields, so it is rebuilt from the records.
    for (const InstanceDataPtr& data : _instanceDatas)
        _instanceDataDict[data->_instance] = data;
}

// `isTemplate` tells a template from an instance that serves as the source. Only a template is
// switched off for the copying and remembered in `_prefab`, where `Grow` looks for it.
bool PrefabPool::AddInstance(Handle<SceneObject> source, bool isTemplate)
{
    if (!source)
        return false;
    const Handle<SceneObject> instance =
        isTemplate ? CopyInactive(source) : Platform::Instantiate(source, _pInstanceContainerTransform());
    if (!instance)
        return false;

    if (!_instanceName.empty())
        instance->SetName(_instanceName);
    // Raised before the listeners are collected, so a handler can still add components that take
    // part in the callbacks.
    _OnInstanceCreated.Raise(instance);

    const auto data = std::make_shared<InstanceData>();
    data->_instance = instance;
    data->_prefab = isTemplate ? source : nullptr;
    for (const Handle<IPoolCallbacks>& listener : instance->GetComponents<IPoolCallbacks>())
        data->_callbackComponents.push_back(listener.As<Component>());
    data->Notify(&IPoolCallbacks::OnInstantiated, Handle(this));
    SetInstanceStateFree(instance);

    // Must go at the end, as the pool fetches new records by rising index.
    _instanceDatas.push_back(data);
    _instanceDataDict[instance] = data;
    return true;
}

Handle<SceneObject> PrefabPool::CopyInactive(Handle<SceneObject> source) const
{
    const bool wasActive = source->IsActive();
    // The source is switched off so that its copy starts out inactive, and gets its former state
    // back afterwards.
    source->SetActive(false);
    const Handle<SceneObject> copy = Platform::Instantiate(source, _pInstanceContainerTransform());
    source->SetActive(wasActive);
    return copy;
}

bool PrefabPool::Grow()
{
    const int count = GrowthCount();
    // An empty pool has no model to copy, and its count of zero could not serve as the divisor
    // below.
    if (count == 0 || _instanceDatas.empty())
        return false;

    for (int made = 0; made < count; ++made) {
        // Goes round the original records, which keeps the mix of templates. With 3 originals,
        // growing by 4 copies 0, 1, 2 and 0, and the next growth starts at 1.
        const InstanceDataPtr model = _instanceDatas[_growCloneInstanceIdx];
        const Handle<SceneObject> source = model->_prefab ? model->_prefab : model->_instance;
        if (!AddInstance(source, static_cast<bool>(model->_prefab))) {
            Log::Warning("{}Failed to instantiate source '{}'", _pLogTag(), source ? source->Name() : "");
            return false;
        }
        _growCloneInstanceIdx = (_growCloneInstanceIdx + 1) % _origInstanceCount;
    }
    // The records must exist by now, since resizing fetches one for each new item.
    _instancePool->Size(_instancePool->Size() + count);

    // The growth warning also depends on tracking, because its text needs the usage data.
    if (_usageData) {
        ++_usageData->_growCount;
        if (!_isGrowOk)
            Log::Warning(GrowthText());
    }
    Log::Error("Pool size increased: {}", Name());
    return true;
}

int PrefabPool::GrowthCount() const
{
    // For a pool of 10 that has grown to 20, `GROW_BY_ORIG` adds 10 and `GROW_DOUBLE` adds 20.
    // Zero means that it may not grow.
    switch (_onInstantiateFailed) {
    case EInstantiateFailedPolicy::GROW_BY_ONE: return 1;
    case EInstantiateFailedPolicy::GROW_BY_ORIG: return _origInstanceCount;
    case EInstantiateFailedPolicy::GROW_DOUBLE: return _pPoolSize();
    default: return 0;
    }
}

PrefabPool::InstanceDataPtr PrefabPool::TakeInstance()
{
    if (_instancePool->FreeCount() == 0) {
        // The item freed here is the only free one, so `Allocate` hands out that same item. Its
        // listeners get no `OnReturnToPool` in between.
        if (_pCanReuseInstances())
            _instancePool->FreeOldest(1);
        else if (!Grow())
            return nullptr;
    }

    InstanceDataPtr data = _instancePool->Allocate();
    if (_usageData)
        _usageData->_minFreeCount = std::min(_usageData->_minFreeCount, _instancePool->FreeCount());
    return data;
}

PrefabPool::InstanceDataPtr PrefabPool::GetInstanceData(Handle<SceneObject> instance) const
{
    if (!instance)
        return nullptr;
    if (!_pIsInitialised()) {
        Log::Error("[PrefabPool] GetInstanceData: No instance data dict");
        return nullptr;
    }
    // An object that this pool did not make is not found and gives null.
    const auto found = _instanceDataDict.find(instance);
    return found == _instanceDataDict.end() ? nullptr : found->second;
}

void PrefabPool::SetInstanceStateAllocated(Handle<SceneObject> instance)
{
    if (_isEnableDefaultInstanceStateSetting)
        instance->SetActive(true);
    _OnSetInstanceStateAllocated.Raise(instance);
}

void PrefabPool::SetInstanceStateFree(Handle<SceneObject> instance)
{
    // `ReturnAllToPool` may pass the handle of an object that no longer exists.
    if (!instance)
        return;

    // With the default setting off, switching and parking are left to the event's handlers.
    if (_isEnableDefaultInstanceStateSetting) {
        instance->SetActive(false);
        instance->SetParent(_pInstanceContainerTransform(), EKeep::LOCAL_POSE);
        // Only the position is reset; rotation and scale stay as the last use left them.
        instance->SetLocalPosition({0, 0, 0});
    }
    _OnSetInstanceStateFree.Raise(instance);
}

} // namespace BrellowEngine
