/*
 * Exposes the pool's settings to content by name and fills the pool once the component has been
 * created.
 */
#include "campaign/client/objects/OrbiqGameObjectPool.h"

namespace VantrixOrbiqSDK {

void OrbiqGameObjectPool::Describe(Type<OrbiqGameObjectPool>& type)
{
    type.Field("_availableParent", &OrbiqGameObjectPool::_availableParent);
    type.Field("_inUseParent", &OrbiqGameObjectPool::_inUseParent);
    type.Field("_template", &OrbiqGameObjectPool::_template);
    type.Field("_initialCapacity", &OrbiqGameObjectPool::_initialCapacity);
}

void OrbiqGameObjectPool::Created()
{
    const Handle<SceneObject> own = &Owner();
    // With neither parent set, free and lent copies all sit under this object and differ only in
    // being active.
    _pool.Init(_availableParent ? _availableParent : own, _inUseParent ? _inUseParent : own, _template,
               _initialCapacity);
}

} // namespace VantrixOrbiqSDK
