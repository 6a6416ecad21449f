#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Prelude.h"
#include "campaign/client/objects/ObjectPool.h"
#include "platform/base/TypeName.h"

namespace VantrixOrbiqSDK {

/// Copies of a template, which wait inactive under one parent and serve under another.
class GameObjectPool : public ObjectPool<Handle<SceneObject>> {
public:
    void Init(Handle<SceneObject> availableParent, Handle<SceneObject> inUseParent, Handle<SceneObject> objectTemplate,
              int initialCapacity);

    /// None, and an error in the log, when the template has no such component.
    template <class T>
    Handle<T> GetObjectComponent()
    {
        const Handle<SceneObject> obj = GetObject();
        const Handle<T> component = obj->GetComponent<T>();
        if (!component) {
            Log::Error("Object does not have component {0}.", TypeName(typeid(T)));
            ReleaseObject(obj);
        }
        return component;
    }

    void ReleaseObjectComponent(Handle<Component> component);

protected:
    using ObjectPool::Init;

    Handle<SceneObject> CreateObject() override;
    void OnGetObject(const Handle<SceneObject>& obj) override;
    void OnReleaseObject(const Handle<SceneObject>& obj) override;

private:
    Handle<SceneObject> _availableParent;
    Handle<SceneObject> _inUseParent;
    Handle<SceneObject> _template;
};

} // namespace VantrixOrbiqSDK
