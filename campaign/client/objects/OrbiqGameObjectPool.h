#pragma once

#include "campaign/client/objects/GameObjectPool.h"

namespace VantrixOrbiqSDK {

/// A `GameObjectPool` that content sets up. Its own object stands in for a parent that is not set.
class OrbiqGameObjectPool : public Component {
public:
    static void Describe(Type<OrbiqGameObjectPool>& type);

    virtual Handle<SceneObject> GetObject() { return _pool.GetObject(); }
    virtual void ReleaseObject(Handle<SceneObject> obj) { _pool.ReleaseObject(obj); }
    template <class T>
    Handle<T> GetObjectComponent()
    {
        return _pool.GetObjectComponent<T>();
    }
    void ReleaseObjectComponent(Handle<Component> component) { _pool.ReleaseObjectComponent(component); }

protected:
    void Created() override;

private:
    Handle<SceneObject> _availableParent;
    Handle<SceneObject> _inUseParent;
    Handle<SceneObject> _template;
    int _initialCapacity = 16;
    GameObjectPool _pool;
};

} // namespace VantrixOrbiqSDK
