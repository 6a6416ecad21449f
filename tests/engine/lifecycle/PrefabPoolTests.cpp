/*
 * Exercises prefab pools and the classes built on them, from the managed and on-demand pools to
 * the spawner, inside a simulated scene. Each fish logs its callbacks in a string, which shows
 * whether it was made, handed out or returned, and in what order. The fixture keeps an active
 * prefab in the scene and routes objects that return themselves to the current pool through a
 * global hook. Growth, reuse and destruction are then checked by size, identity and position.
 */
#include "engine/lifecycle/LifecycleHooks.h"
#include "engine/lifecycle/LifecycleTypes.h"
#include "engine/lifecycle/pools/BasicPrefabInstantiator.h"
#include "engine/lifecycle/pools/InstanceManager.h"
#include "engine/lifecycle/pools/ObjectSpawner.h"
#include "engine/lifecycle/pools/OnDemandPrefabPool.h"
#include "engine/lifecycle/pools/PoolItem.h"
#include "tests/support/World.h"

using namespace BrellowEngine;

namespace {

using Policy = PrefabPool::EInstantiateFailedPolicy;

// The log belongs to the component, so every instance has its own and keeps it through each trip
// in and out of the pool.
struct Fish : Component, PrefabPool::IPoolCallbacks, ObjectSpawner::ISpawnObject, InstanceManager<Fish>::IInstance {
    void OnInstantiated(Handle<PrefabPool>) override { calls += "made "; }
    void OnAllocatedFromPool() override { calls += "out "; }
    void OnReturnToPool() override { calls += "back "; }
    Handle<SceneObject> _pGameObject() const override { return &Owner(); }
    void OnSpawned() override { calls += "spawned "; }
    void OnDespawn() override { calls += "despawned "; }

    std::string calls;
};

std::string CallsOf(Handle<SceneObject> fish)
{
    return fish->GetComponent<Fish>()->calls;
}

class PoolTest : public WorldTest {
protected:
    PoolTest()
    {
        RegisterLifecycleTypes();
        Types::Register<Fish>();
        // The prefab is a live scene object and may carry a PoolItem itself, but it never came
        // from the pool and would be reported as unexpected. The pool handle is tested because a
        // test may have destroyed the pool.
        LifecycleHooks::returnToGamePool = [this](Handle<SceneObject> object) {
            if (pool && object != prefab)
                pool->ReturnToPool(object);
        };
    }
    // The hook captures this and is global, so it must not outlive the fixture.
    ~PoolTest() override { LifecycleHooks::returnToGamePool = {}; }

    void MakePool(int count, Policy policy = Policy::FAIL)
    {
        // The settings have to be in place before SafeInitialize, which makes the instances from
        // them.
        pool = Add<PrefabPool>("Shoal");
        pool->_prefabs = {{prefab, count}};
        pool->_onInstantiateFailed = policy;
        pool->_isTrackUsage = true;
        pool->SafeInitialize();
    }

    Handle<ObjectSpawner> MakeSpawner(std::string_view instantiator)
    {
        // Doubled braces are how fmt writes single ones; only the lone pair takes the
        // instantiator. Model is inactive, so it serves as a pattern without taking part in the
        // scene.
        LoadScene(fmt::format(R"(
- name: Spawner
  ObjectSpawner: {{_objectInstantiator: ., _isFailedSpawnError: true}}
  {}
  children:
    - {{name: Model, active: false, Fish: {{}}}}
)",
                              instantiator));
        return Find<ObjectSpawner>();
    }

    Handle<SceneObject> prefab = &Add<Fish>("Fish")->Owner();
    Handle<PrefabPool> pool;
};

TEST_F(PoolTest, PlacesAnObjectAndPutsItAwayAgain)
{
    MakePool(1);
    const auto tank = SceneObject::Create("Tank");
    tank->SetLocalScale({2, 2, 2});

    // The position is in world space: x stays 4 although the parent has scale 2. The local scale
    // stays 1, so the fish takes on the size of the tank.
    const auto fish = pool->AllocateFromPool(Vec3(4, 0, 0), {}, tank);
    EXPECT_TRUE(fish->IsActiveInHierarchy());
    EXPECT_EQ(fish->Position(), Vec3(4, 0, 0));
    EXPECT_EQ(fish->LocalScale(), Vec3(1, 1, 1));
    // The single instance is out and the policy is FAIL, so the result is null.
    EXPECT_FALSE(pool->AllocateFromPool());

    pool->ReturnToPool(fish);
    EXPECT_FALSE(fish->IsActive());
    EXPECT_EQ(fish->Parent(), &pool->Owner());
    EXPECT_EQ(CallsOf(fish), "made out back ");
    EXPECT_TRUE(prefab->IsActive());

    // The tank did not come from this pool. It is reported and nothing else happens.
    pool->ReturnToPool(tank);
    EXPECT_FALSE(Add<PrefabPool>("Idle")->AllocateFromPool());
    EXPECT_THAT(log.Errors(), testing::ElementsAre("[PrefabPool] ReturnToPool: Unexpected instance: Tank (SceneObject)",
                                                   "[PrefabPool:Idle] Not initialized"));
}

TEST_F(PoolTest, GrowsAsItsPolicySays)
{
    // Seven objects are wanted from a pool of 3. Growing by one ends at 7, by the original size at
    // 3 + 3 + 3 = 9, and by doubling at 3, 6, 12.
    const std::pair<Policy, int> cases[] = {
        {Policy::GROW_BY_ONE, 7}, {Policy::GROW_BY_ORIG, 9}, {Policy::GROW_DOUBLE, 12}};
    for (const auto& [policy, size] : cases) {
        log.Clear();
        MakePool(3, policy);
        std::set<Handle<SceneObject>> handedOut;
        for (int i = 0; i < 7; ++i)
            handedOut.insert(pool->AllocateFromPool());

        // A set drops duplicates, so 7 also proves that growth never handed out an object already
        // in use.
        EXPECT_EQ(handedOut.size(), 7u);
        EXPECT_EQ(pool->_pPoolSize(), size);
        EXPECT_TRUE(log.Has("Pool size increased: Shoal"));
    }
    pool->ReportUsage();
    EXPECT_EQ(log.Count("[PrefabPool:Shoal] - Has grown 2 times; currSize=12, origSize=3"), 2);
}

TEST_F(PoolTest, ReturnsEveryObjectOnceWhenItemsReturnThemselves)
{
    prefab->AddComponent<PoolItem>();
    MakePool(3);
    const std::array out{pool->AllocateFromPool(), pool->AllocateFromPool(), pool->AllocateFromPool()};

    pool->ReturnAllToPool();
    // Each fish hears the return twice, once more than the pool needs. What counts is that it
    // enters the free list once: the three come out again in the same order and a fourth request
    // finds nothing.
    EXPECT_EQ(CallsOf(out[1]), "made out back back ");
    for (const auto& fish : out)
        EXPECT_EQ(pool->AllocateFromPool(), fish);
    EXPECT_FALSE(pool->AllocateFromPool());
}

TEST_F(PoolTest, ItemsThatAreOutDieQuietlyWithTheirPool)
{
    prefab->AddComponent<PoolItem>();
    const auto tank = SceneObject::Create("Tank");
    MakePool(2);
    // One fish hangs under the tank and dies with it, the other is still out when the pool goes.
    // Neither may try to return to a pool that is going away, which would show up as an error.
    const std::array out{pool->AllocateFromPool({}, {}, tank), pool->AllocateFromPool()};

    Destroy(tank);
    Destroy(&pool->Owner());
    Step();
    EXPECT_FALSE(out[0] || out[1] || pool);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(PoolTest, AnItemLivesItsWholeLifeTimeEachTime)
{
    // Set up on the prefab before the pool is made, so that the instances are copied with these
    // values.
    const auto item = prefab->AddComponent<PoolItem>();
    item->_poolReturn = PoolItem::EPoolReturn::LIFE_TIME;
    item->_lifeTime = 1;
    MakePool(1);
    // The pool has one object, so the second round reuses it. A timer carried over from the first
    // round would return it before 0.9 seconds.
    for (int round = 0; round < 2; ++round) {
        pool->AllocateFromPool();
        Pass(0.9);
        EXPECT_EQ(pool->_pActiveCount(), 1);
        Pass(0.2);
        EXPECT_EQ(pool->_pActiveCount(), 0);
    }
}

TEST_F(PoolTest, AdoptsInstancesThatWereMadeOffline)
{
    const auto model = SceneObject::Create("Prepared");
    // Inactive, so that the AWAKE initialization waits until the copy is switched on below.
    model->SetActive(false);
    const auto prepared = model->AddComponent<PrefabPool>();
    prepared->_initType = EInitializeType::AWAKE;
    prepared->_prefabs = {{prefab, 2}};
    // Refused until the pool is marked for offline creation.
    EXPECT_FALSE(prepared->OfflineCreateInstances());
    prepared->_isCreateOffline = true;
    ASSERT_TRUE(prepared->OfflineCreateInstances());

    const auto live = Instantiate(prepared);
    // Only the instances of the original go; the copy has its own.
    EXPECT_TRUE(prepared->OfflineDestroyInstances());
    live->Owner().SetActive(true);

    EXPECT_EQ(live->_pPoolSize(), 2);
    // There is no "made " in the log, because adopted instances are not announced as new ones.
    EXPECT_EQ(CallsOf(live->AllocateFromPool()), "out ");
    EXPECT_FALSE(live->OfflineDestroyInstances());
    EXPECT_TRUE(log.Has("Offline destroy not allowed when playing"));
}

struct FishPool : OnDemandPrefabPool<FishPool, Fish> {
    Handle<SceneObject> _pPrefab() override { return Scenes::Find("Fish"); }
};

TEST_F(PoolTest, AnOnDemandPoolMakesItselfAndDoubles)
{
    Handle<Fish> fish;
    // One more than 16, which forces the last doubling to 32. Giving one back leaves 16 active
    // without shrinking the pool.
    for (int i = 0; i < 17; ++i)
        fish = FishPool::_pInstance()->InstantiateTyped();
    EXPECT_EQ(fish->Name(), "Fish (Clone)");

    FishPool::_pInstance()->Destroy(fish);
    EXPECT_EQ(FishPool::_pInstance()->_pPoolSize(), 32);
    EXPECT_EQ(FishPool::_pInstance()->_pActiveCount(), 16);
}

// Makes the two inherited members callable from the test.
struct FishManager : InstanceManager<FishManager, Fish> {
    using InstanceManager::CreateInstance;
    using InstanceManager::DestroyAllInstances;
};

TEST_F(PoolTest, AManagerListsWhatIsOutAndTakesItBack)
{
    MakePool(3);
    const auto manager = Add<FishManager>();
    const auto duplicate = Add<FishManager>();
    manager->SetPrefabPool(pool);
    manager->Initialize();
    EXPECT_TRUE(log.Has("Initialize: Unexpected init type: AWAKE"));

    const std::array fish{manager->CreateInstance(), manager->CreateInstance(), manager->CreateInstance()};
    // The pool of 3 is used up. The failed request must not leave an empty entry in the list.
    EXPECT_FALSE(manager->CreateInstance());
    // The fish knows who made it, so it can be given back without naming the manager. The others
    // keep their order.
    fish[1]->_pInstanceDestroyer()->DestroyObject(fish[1]);
    EXPECT_THAT(manager->_pInstances(), testing::ElementsAre(fish[0], fish[2]));

    manager->DestroyAllInstances();
    EXPECT_THAT(manager->_pInstances(), testing::IsEmpty());
    EXPECT_EQ(pool->_pActiveCount(), 0);

    Step();
    // The second manager removes itself and the first stays the instance.
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(FishManager::_pInstance(), manager);
}

TEST_F(PoolTest, ASpawnerDespawnsTheObjectThatItsPoolReuses)
{
    const auto spawner = MakeSpawner(
        "PrefabPool: {_initType: AWAKE, _prefabs: [{_prefab: Model, _count: 2}], _onInstantiateFailed: USE_OLDEST}");
    const auto oldest = spawner->SpawnObject({1, 0, 0});
    // The pool holds 2, so the second of these takes over the oldest object, which is why it now
    // stands at x = 2.
    spawner->SpawnObjects(2, Vec3(2, 0, 0));
    EXPECT_EQ(oldest->Position(), Vec3(2, 0, 0));

    spawner->DespawnAll();
    // On reuse the pool hands the object out again before the spawner despawns it from its former
    // life, and there is no "back " between, since it never returned to the free list.
    EXPECT_EQ(CallsOf(oldest), "made out spawned out despawned spawned despawned back ");
}

TEST_F(PoolTest, ASpawnerStopsWhenPointsRunOutAndDestroysWhatItDespawns)
{
    struct TwoPoints final : ObjectSpawner::ISpawnPoints {
        // Grants two points and then refuses. The spawner must stop at the first refusal: one
        // warning is expected, not three.
        bool ChooseSpawnPoint(Vec3&) override { return left-- > 0; }
        int left = 2;
    } points;
    const auto spawner = MakeSpawner("BasicPrefabInstantiator: {_prefab: Model}");

    std::vector<Handle<SceneObject>> spawned;
    spawner->SpawnObjects(5, &points, [&](Handle<SceneObject> object) { spawned.push_back(object); });
    ASSERT_EQ(spawned.size(), 2u);

    // Without a pool behind the spawner, despawning destroys the object, which shows after the
    // next step.
    SpawnObjectUtils::Despawn(*spawned[0]->GetComponent<Fish>());
    // The spawner never made the prefab, so this only warns.
    spawner->DespawnObject(prefab);
    Step();
    EXPECT_FALSE(spawned[0]);
    EXPECT_TRUE(spawned[1]);
    EXPECT_THAT(log.Warnings(), testing::ElementsAre("[ObjectSpawner] Failed to choose spawn point",
                                                     "[ObjectSpawner] Cannot despawn object"));
}

TEST_F(PoolTest, ADisablerSwitchesItsObjectOff)
{
    LoadScene("- {name: Hidden, ObjectDisabler: {}}");
    // The lookup passes over inactive objects, so finding nothing shows that the object was
    // switched off.
    EXPECT_FALSE(Scenes::Find("Hidden"));
}

} // namespace
