#pragma once

#include "engine/lifecycle/pools/IObjectInstantiator.h"

namespace BrellowEngine {

/// Copies a template for each instance, and destroys those that come back.
class BasicPrefabInstantiator : public Component, public IObjectInstantiator {
public:
    static void Describe(Type<BasicPrefabInstantiator>& type)
    {
        type.Field("_prefab", &BasicPrefabInstantiator::_prefab);
    }

    Handle<SceneObject> CreateInstance() override { return _prefab ? Instantiate(_prefab) : nullptr; }
    void DestroyInstance(Handle<SceneObject> inst) override { Destroy(inst); }
    bool _pCanReuseInstances() const override { return false; }

    Handle<SceneObject> _prefab;
};

} // namespace BrellowEngine
