#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// A source of scene objects that also takes them back, whether it pools them or not.
class IObjectInstantiator {
public:
    virtual Handle<SceneObject> CreateInstance() = 0;
    virtual void DestroyInstance(Handle<SceneObject> inst) = 0;
    /// Whether `CreateInstance` may hand out an object that is still in use.
    virtual bool _pCanReuseInstances() const = 0;

protected:
    ~IObjectInstantiator() = default;
};

} // namespace BrellowEngine
