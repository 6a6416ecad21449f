#pragma once

#include "engine/boot/InitialisationObject.h"
#include "engine/lifecycle/pools/PrefabPool.h"
#include "game/Prelude.h"

namespace Velmor {

/// The park's pools of visitors, bubbles and effects. It remembers where each object came from, so anything can be
/// given back without naming its pool. A pool that is missing or exhausted gives none.
class ObjectPool : public InitialisationObject {
public:
    static void Describe(Type<ObjectPool>& type);

    static Handle<SceneObject> GetVisitor();
    static Handle<SceneObject> GetFishSplash();
    static Handle<SceneObject> GetSpawnPfx();
    static Handle<SceneObject> GetEmoji(std::optional<Vec3> position = {}, std::optional<Quat> rotation = {},
                                        Handle<SceneObject> parent = {});
    static Handle<SceneObject> GetTip(std::optional<Vec3> position = {}, std::optional<Quat> rotation = {},
                                      Handle<SceneObject> parent = {});
    static Handle<SceneObject> GetBubblesPfx(std::optional<Vec3> position = {}, std::optional<Quat> rotation = {},
                                             Handle<SceneObject> parent = {});
    static Handle<SceneObject> AllocateFromPool(Handle<PrefabPool> pool, std::optional<Vec3> position = {},
                                                std::optional<Quat> rotation = {}, Handle<SceneObject> parent = {});

    /// Ignores an object that is not out from one of these pools.
    static void ReturnToPool(Handle<SceneObject> obj);
    static void ReturnAllVisitorsToPool();

private:
    void startInitialising() override;

    static Handle<PrefabPool> Pool(Handle<PrefabPool> ObjectPool::* which);

    inline static Handle<ObjectPool> _instance;
    inline static std::unordered_map<Handle<SceneObject>, Handle<PrefabPool>> _objToPoolDict;

    Handle<PrefabPool> _visitorPool;
    Handle<PrefabPool> _fishSplashPool;
    Handle<PrefabPool> _emojiPool;
    Handle<PrefabPool> _spawnPfxPool;
    Handle<PrefabPool> _bubblesPfxPool;
    Handle<PrefabPool> _tipPool;
};

} // namespace Velmor
