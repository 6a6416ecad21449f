/*
 * Hands out copies of one template scene object and takes them back, switching each between two
 * parents and between inactive and active. The base pool decides when to create, lend or store a
 * copy and calls the three hooks here.
 */
#include "campaign/client/objects/GameObjectPool.h"

namespace VantrixOrbiqSDK {

void GameObjectPool::Init(Handle<SceneObject> availableParent, Handle<SceneObject> inUseParent,
                          Handle<SceneObject> objectTemplate, int initialCapacity)
{
    _availableParent = availableParent;
    _inUseParent = inUseParent;
    _template = objectTemplate;
    // Must come last: it makes the first copies at once, and CreateObject needs the template and
    // parent stored above.
    Init(initialCapacity);
}

void GameObjectPool::ReleaseObjectComponent(Handle<Component> component)
{
    RequireArgument(component, "component");
    ReleaseObject(&component->Owner());
}

Handle<SceneObject> GameObjectPool::CreateObject()
{
    const Handle<SceneObject> obj = Instantiate(_template, _availableParent);
    obj->SetActive(false);
    return obj;
}

void GameObjectPool::OnGetObject(const Handle<SceneObject>& obj)
{
    // Moved before it is activated, so it wakes up under the in-use parent.
    obj->SetParent(_inUseParent, EKeep::LOCAL_POSE);
    obj->SetActive(true);
}

void GameObjectPool::OnReleaseObject(const Handle<SceneObject>& obj)
{
    obj->SetParent(_availableParent, EKeep::LOCAL_POSE);
    obj->SetActive(false);
}

} // namespace VantrixOrbiqSDK
