/*
 * Runs shows, feeding sessions and creature movement in small scenes written as text, then steps
 * simulated time and checks where things end up. StartShow and EndShow raise the schedule events
 * directly, so the tests need not wait for the park's clock to reach a show. A test keeps the
 * event that StartShow returns when it means to end that show. StepUntil reports whether its
 * condition came true in time, so a test that expects something not to happen passes by running
 * out its limit.
 */
#include "app/Types.h"
#include "engine/savedata/SaveDataFacade.h"
#include "game/park/creatures/Animal.h"
#include "game/park/creatures/CreaturePointMover.h"
#include "game/park/creatures/Dolphin.h"
#include "game/park/creatures/DolphinPath.h"
#include "game/park/creatures/Fish.h"
#include "game/park/creatures/RoamManager.h"
#include "platform/render/ParticleSystem.h"
#include "tests/game/areas/Grounds.h"

#include <set>

using namespace Velmor;

namespace {

// The area must be part of the scene, as the result of GetArea is dereferenced at once. Fields of
// the event other than the area keep their defaults.
ScheduledParkEvent StartShow(std::string_view areaId)
{
    const ScheduledParkEvent show{._area = ParkManager::GetArea(areaId)->_pDefaultData()};
    ParkManager::_OnScheduleEventStart.Raise(show);
    return show;
}

// Does both halves of an ending: the visitors are told one by one, then the event goes to its
// subscribers. Pass the event that StartShow returned, so that the area matches.
void EndShow(const ScheduledParkEvent& show)
{
    for (const auto& [id, visitor] : ParkManager::_pCharacterLookup())
        visitor->OnParkEventEnd();
    ParkManager::_OnScheduleEventEnd.Raise(show);
}

// The named object must be there and active, because the result of Find is dereferenced unchecked.
// A distance equal to the limit still counts as near.
bool IsNear(const char* name, Vec3 point, float distance)
{
    return Math::Distance(Scenes::Find(name)->Position(), point) <= distance;
}

// No parent here has a position of its own except Swimmer, so the local positions are also world
// positions: the seat is at (5, 3, 0) and the swimmer rests at (5, 0, 5). The hoop sits exactly on
// the second point of the lap, where the path has risen from y -2 to y 2. The tests repeat these
// numbers, so change both together.
constexpr const char* ARENA = R"(
    - name: Arena
      Area: {_data: {ID: ARENA}, _enterPoints: ., _onCharacterEnter: OnCharacterEnterArea}
      ParkEventHandlerStarShow: {_characterFocusPoint: ., _stands: Stand, _hoops: Hoop, _hoopItem: Hoops, _dolphinItem: Pod}
      children:
        - name: Stand
          StarShowStand: {_areaItem: Pod, _unlockLevel: 1, _enterPoint: ., _seatPoints: Seat}
          children: [{name: Seat, position: [5, 3, 0]}]
        - name: Hoops
          AreaItemVisual: {_data: {ID: HOOPS, _upgradeData: [[0]]}}
          children:
            - name: Upgrades
              children:
                - name: Lap
                  Path: {looped: true, points: [[0, -2, 0], [10, 2, 0], [10, -2, 10], [0, 2, 10]]}
                  DolphinPath: {_path: ., _speedMods: [[2, 8]], _spinnerMods: [[5]], _splashMods: [[8]]}
                  children: [{name: Hoop, position: [10, 2, 0], Hoop: {_holeCenter: .}}]
        - name: Pod
          AreaItemVisual: {_data: {ID: POD, _upgradeData: [[0]]}}
          children: [{name: Upgrades, children: [{name: Swimmer, position: [5, 0, 5], children: [{name: Dolphin, Dolphin: }]}]}]
)";

} // namespace

TEST(StarShow, SeatsAVisitorAndBringsEveryoneBackAfterwards)
{
    QuietPark park(ARENA);
    const Handle<Character> visitor = SendVisitorTo("EXIT");
    const Handle<Dolphin> dolphin = park.Find<Dolphin>();
    // The local rotation leaves out any turning of the parent, Swimmer, so following a curved path
    // does not count as a spin.
    const auto isSpinning = [&] { return Math::Angle(dolphin->Owner().LocalRotation(), Math::Identity) > 45; };
    const auto isHoopShaking = [] { return Scenes::Find("Hoop")->LocalRotation() != Math::Identity; };

    ScheduledParkEvent show = StartShow("ARENA");
    EXPECT_TRUE(park.StepUntil(isHoopShaking));
    EXPECT_TRUE(park.StepUntil([&] { return Math::Distance(visitor->_pPosition(), {5, 3, 0}) < 0.01f; }));
    // Leaves the dolphin in the middle of a spin when the show ends. The check before the second
    // show then proves that the ending undid the rotation, and that the later spin is a new one.
    dolphin->Spin(100, 100);
    EndShow(show);
    EXPECT_TRUE(park.StepUntil(IsParkEmpty));
    EXPECT_TRUE(IsNear("Swimmer", {5, 0, 5}, 0.4f));
    EXPECT_TRUE(SaveDataFacade::HasKey("sora_ra"));

    ASSERT_FALSE(isSpinning());
    // The returned event is dropped because this second show is not ended; the test stops while it
    // runs.
    StartShow("ARENA");
    EXPECT_TRUE(park.StepUntil(isSpinning));
}

// The swimmer starts in the middle of the trigger volume, which reaches 2 to each side of (10, -2,
// 10), so touching it is not enough to cause a spin. That place is also the third point of the
// lap, so a dolphin sent round it must pass through the volume again.
TEST(StarShow, ADolphinSpinsInATriggerVolumeOnlyWhilePerforming)
{
    QuietPark park(R"(
    - {name: Lap, Path: {looped: true, points: [[0, -2, 0], [10, 2, 0], [10, -2, 10], [0, 2, 10]]}, DolphinPath: {_path: .}}
    - name: Swimmer
      position: [10, -2, 10]
      children: [{name: Dolphin, Dolphin: , BoxCollider: {entersTriggers: true}}]
    - {name: Whirl, position: [10, -2, 10], BoxCollider: {size: 4, isTrigger: true}, DolphinSpinner: {_numSpins: 1, _speed: 360}}
)");
    const Handle<Dolphin> dolphin = park.Find<Dolphin>();
    const auto isSpinning = [&] { return Math::Angle(dolphin->Owner().LocalRotation(), Math::Identity) > 45; };
    EXPECT_FALSE(park.StepUntil(isSpinning, 1));
    dolphin->BeginMove(park.Find<DolphinPath>(), 0);
    EXPECT_TRUE(park.StepUntil(isSpinning, 20));
}

TEST(StarShow, TriggerVolumesSplashAndBrakeADolphin)
{
    // The types and the override come before the park is built. The override refers to the pool by
    // the name SplashPool, and the scene then supplies an object of that name.
    RegisterAllTypes();
    Resources::Override("ObjectPool._fishSplashPool=SplashPool");
    QuietPark park(R"(
    - {name: SplashPool, PrefabPool: {_prefabs: [{_prefab: templates/effects/splash, _count: 1}]}}
    - {name: Lap, Path: {points: [[0, 0, 0], [100, 0, 0]]}, DolphinPath: {_path: .}}
    - {name: Swimmer, children: [{name: Dolphin, Dolphin: , BoxCollider: {entersTriggers: true}}]}
    - {name: Surface, position: [15, 0, 0], BoxCollider: {size: 2, isTrigger: true}, DolphinSplash: }
    - {name: Brake, position: [30, 0, 0], BoxCollider: {size: 2, isTrigger: true}, DolphinSpeedMod: {_speed: 2}}
)");
    const auto distance = [] { return Scenes::Find("Swimmer")->Position().x; };
    park.Find<Dolphin>()->BeginMove(park.Find<DolphinPath>(), 0);
    // The particle system is found only once the splash has been taken from its pool, so its
    // appearance is the sign that the dolphin touched the surface.
    ASSERT_TRUE(park.StepUntil([] { return bool(Scenes::FindComponent<ParticleSystem>()); }));
    // The surface volume spans x 14 to 16. The tolerance of 2 allows for a splash at the near
    // face, where the dolphin comes in.
    EXPECT_NEAR(Scenes::FindComponent<ParticleSystem>()->Owner().Position().x, 15, 2);

    // The brake volume ends at x 31, so by 35 the dolphin has left it and the lower speed must
    // have outlasted the contact. From there 2 seconds at speed 2 add 4, which gives 39; the
    // tolerance covers the part of a step by which it overshot 35.
    ASSERT_TRUE(park.StepUntil([&] { return distance() > 35; }));
    park.Pass(2);
    EXPECT_NEAR(distance(), 39, 0.5);
}

// The handle is still used after the visitor has gone back to the pool. A pooled visitor is kept
// for another use, so an event left on it would follow it into its next visit.
TEST(StarShow, AVisitorWhoWentHomeForgetsIt)
{
    QuietPark park(ARENA);
    const Handle<Character> visitor = SendVisitorTo("EXIT");
    StartShow("ARENA");
    ASSERT_TRUE(visitor->_pParkEvent());
    Velmor::ObjectPool::ReturnAllVisitorsToPool();
    EXPECT_FALSE(visitor->_pParkEvent());
}

// The food lies at x 12, far outside the roam area of size 4 around the origin. The fish and the
// crab can come within 2 of it only by leaving that area to feed, and the fish must be back near
// the origin afterwards.
TEST(Feeding, TheKeeperComesAndTheCreaturesGather)
{
    QuietPark park(R"(
    - name: Tank
      Area: {_data: {ID: TANK}, _enterPoints: .}
      ParkEventHandlerFeedingPlatform:
        {_character: Keeper, _characterAnimator: Keeper, _characterPath: ., _characterMoveSpeed: 4, _characterAcceleration: 8,
         _ladderTopPoint: Ladder, _feedingPoint: Edge, _creaturefeedPoint: Food, _creaturefeedPointRange: 0.5}
      Path: {points: [[-10, 0, 0], [-2, 0, 0]]}
      RoamManager:
      RoamArea: {_size: 4}
      children:
        - {name: Keeper, Animator: {clips: {idle: {length: 1}}}}
        - {name: Ladder, position: [-1, 3, 0]}
        - {name: Edge, position: [1, 3, 0]}
        - {name: Food, position: [12, 0, 0]}
        - {name: Fish, Fish: {_speedMin: 2, _speedMax: 3, _turnVelocity: 4}}
        - {name: Crab, NavAgent: , Animal: {_agent: ., _speedMin: 1, _speedMax: 2, _turnVelocity: 180}}
)");
    // The keeper is in the scene but inactive, and Find passes over inactive objects. The same
    // lookup therefore tells whether the keeper is out.
    EXPECT_FALSE(Scenes::Find("Keeper"));
    const ScheduledParkEvent show = StartShow("TANK");
    // The walk is 8 units at a speed of 4, a little over 2 seconds with the acceleration, so 20
    // seconds leave plenty for the ladder, the platform and the creatures' way to the food.
    park.Pass(20);
    EXPECT_TRUE(IsNear("Keeper", {1, 3, 0}, 0.01f));
    EXPECT_TRUE(IsNear("Fish", {12, 0, 0}, 2));
    EXPECT_TRUE(IsNear("Crab", {12, 0, 0}, 2));

    EndShow(show);
    EXPECT_TRUE(park.StepUntil([] { return IsNear("Fish", Math::Zero, 3) && !Scenes::Find("Keeper"); }));
    EXPECT_NE(park.Find<Animal>()->_pState(), CreatureBase::EState::FEED);
}

// Two handlers sit on the same area and answer the same event. The keeper stops where the path
// ends, while the diver walks the same path and then swims on to (4, 2, 0).
TEST(Feeding, AKeeperThrowsOrSwimsAndAFishBubblesUntilTheEnd)
{
    RegisterAllTypes();
    Resources::Override("ObjectPool._bubblesPfxPool=BubblesPool");
    QuietPark park(R"(
    - {name: BubblesPool, PrefabPool: {_prefabs: [{_prefab: templates/effects/bubbles, _count: 1}]}}
    - name: Tank
      Area: {_data: {ID: TANK}, _enterPoints: .}
      ParkEventHandlerFeedingGround:
        {_character: Keeper, _characterAnimator: Keeper, _characterPath: ., _characterMoveSpeed: 4, _characterAcceleration: 8}
      ParkEventHandlerFeedingWalkThrough:
        {_character: Diver, _characterAnimator: Diver, _characterPath: ., _characterMoveSpeed: 4, _characterAcceleration: 8,
         _swimmingPath: Swim, _swimSpeed: 2, _blobShadow: DiverShadow, _creaturefeedPoint: .}
      Path: {points: [[-10, 0, 0], [-2, 0, 0]]}
      children:
        - {name: Keeper, Animator: {clips: {idle: {length: 1}}}}
        - {name: Diver, Animator: {clips: {idle: {length: 1}}}, children: [{name: DiverShadow}]}
        - {name: Swim, Path: {points: [[-2, 0, 0], [4, 2, 0]]}}
        - {name: Fish, Fish: }
)");
    // Looks the particle system up afresh on each call, as there may be none yet. The handle is
    // tested before it is used.
    const auto isBubbling = [&] {
        const Handle<ParticleSystem> bubbles = park.Find<ParticleSystem>();
        return bubbles && bubbles->IsActiveAndEnabled();
    };
    // The second round starts from whatever the first left behind, so it fails if a handler does
    // not put its character, path or bubbles back.
    for (int day = 0; day < 2; ++day) {
        const ScheduledParkEvent show = StartShow("TANK");
        // The diver needs the longest: about 2 seconds for 8 units at speed 4, then about 3 for
        // the 6.3 units of the swim at speed 2.
        park.Pass(10);
        EXPECT_TRUE(IsNear("Keeper", {-2, 0, 0}, 0.01f));
        EXPECT_TRUE(IsNear("Diver", {4, 2, 0}, 0.01f));
        EXPECT_FALSE(Scenes::Find("DiverShadow"));
        EXPECT_TRUE(isBubbling());

        EndShow(show);
        park.Pass(2);
        EXPECT_FALSE(Scenes::Find("Keeper") || Scenes::Find("Diver") || isBubbling());
    }
}

// Covers the smallest inputs: Stub is a connection with a single node, and the point manager has a
// single stone. The creatures must still move, and must not stray, beside an ordinary channel with
// nodes at x 2, 5 and 8.
TEST(Creatures, MoveAboutEvenWithShortConnectionsAndSinglePoints)
{
    QuietPark park(R"(
    - name: Tank
      Area: {_data: {ID: TANK}}
      RoamManager:
      CreatureMovePointManager: {_points: Stone}
      children:
        - {name: Left, RoamArea: {_size: 4}}
        - {name: Right, position: [10, 0, 0], RoamArea: {_size: 4}}
        - {name: Stub, RoamConnection: {_fromRoamArea: Left, _toRoamArea: Right}, children: [{name: Node}]}
        - name: Channel
          RoamConnection: {_fromRoamArea: Left, _toRoamArea: Right}
          children: [{name: Node, position: [2, 0, 0], repeat: {count: 3, step: [3, 0, 0]}}]
        - {name: Stone, position: [3, 1, 3]}
        - {name: Fish, Fish: {_speedMin: 2, _speedMax: 3, _turnVelocity: 4}}
        - {name: Frog, Frog: }
        - {name: Bird, Bird: }
        - {name: Squid, SquidInScene: {_swimLimits: {center: 0, size: 6}}}
)");
    const Handle<Fish> fish = park.Find<Fish>();
    std::set<Handle<RoamArea>> visited;
    bool hasBirdFlown = false;
    // This condition also keeps records as it is polled. It is expected to stay false, so the
    // records cover the whole run.
    const auto hasAnyoneEscaped = [&] {
        visited.insert(fish->_pRoamArea());
        hasBirdFlown |= IsNear("Bird", {3, 1, 3}, 0.1f);
        return !IsNear("Fish", {5, 0, 0}, 12) || !IsNear("Squid", Math::Zero, 8);
    };

    EXPECT_FALSE(park.StepUntil(hasAnyoneEscaped, 200));
    // Exactly 2 means that the fish used both areas. An empty handle would have been a third entry
    // in the set.
    EXPECT_EQ(visited.size(), 2u);
    EXPECT_TRUE(hasBirdFlown);
    EXPECT_TRUE(IsNear("Frog", {3, 1, 3}, 0.01f));
}

// Two on one stone would look like one animal stuck inside another.
TEST(Creatures, FrogsAndBirdsNeverShareAStoneWhileAnotherIsFree)
{
    // The corners of a pentagon, so that no way from one stone to another passes over a third.
    QuietPark park(R"(
    - name: Pond
      Area: {_data: {ID: POND}}
      children:
        - name: Stones
          CreatureMovePointManager: {_points: ./*}
          children: [{name: Stone, repeat: {at: [[4, 0], [1.2, 3.8], [-3.2, 2.4], [-3.2, -2.4], [1.2, -3.8]]}}]
        - {name: Frog, position: [4, 0, 0], Frog: {_moveDelayMinMax: [0.2, 0.6]}}
        - {name: Frog, position: [1.2, 0, 3.8], Frog: {_moveDelayMinMax: [0.2, 0.6]}}
        - {name: Bird, position: [-3.2, 0, 2.4], Bird: {_moveDelayMinMax: [0.2, 0.6]}}
        - {name: Bird, position: [-3.2, 0, -2.4], Bird: {_moveDelayMinMax: [0.2, 0.6]}}
)");
    const std::vector<Handle<SceneObject>> stones = Scenes::Find("Stones")->Children();
    // Movers are kept by object, not by name, because two of them are called Frog and two Bird.
    std::vector<Handle<SceneObject>> movers;
    for (const Handle<CreaturePointMover>& mover : Scenes::FindComponents<CreaturePointMover>())
        movers.push_back(&mover->Owner());
    ASSERT_EQ(movers.size(), 4u);
    // Holds pairs of mover and stone indices. Since a set drops repeats, the pairs that begin with
    // one mover count the different stones it has been on, not its landings.
    std::set<std::pair<size_t, size_t>> visits;
    const auto isAStoneShared = [&] {
        // Starts empty on each poll, so two movers may use the same stone at different times.
        std::set<size_t> taken;
        for (size_t mover = 0; mover < movers.size(); ++mover) {
            for (size_t stone = 0; stone < stones.size(); ++stone) {
                if (Math::Distance(movers[mover]->Position(), stones[stone]->Position()) > 0.01f)
                    continue;
                visits.insert({mover, stone});
                // The insertion fails only if an earlier mover in this same pass already stands on
                // the stone.
                if (!taken.insert(stone).second)
                    return true;
            }
        }
        return false;
    };

    EXPECT_FALSE(park.StepUntil(isAStoneShared, 120));
    for (size_t mover = 0; mover < movers.size(); ++mover)
        EXPECT_GE(std::ranges::count(visits, mover, &std::pair<size_t, size_t>::first), 3) << "mover " << mover;
}

TEST(FerrisWheel, SeatsHangUprightWhicheverWayItFaces)
{
    QuietPark park(R"(
    - {name: Wheel, rotation: 70, FerrisWheel_Rotation: {speed: 90}, children: [{name: Seat, position: [0, 5, 0], FerrisWheel_SeatsPos: }]}
)");
    const Handle<SceneObject> seat = Scenes::Find("Seat");
    EXPECT_TRUE(park.StepUntil([&] { return seat->Position().y < -4.9f; }));
    EXPECT_FALSE(park.StepUntil([&] { return seat->Up().y < 0.999f; }, 4));
}

// After the turn by 90 degrees the side of length 10 lies along z, so the box reaches 5 along z
// but only 1 along x. A point 4 away along z is inside and one 4 away along x is outside; a check
// that ignored the rotation would answer the other way round.
TEST(FishSwimBounds, GoalsLieWithinTheTurnedBox)
{
    QuietPark park(R"(
    - {name: Tank, position: [20, 0, 0], rotation: 90, BoxCollider: {size: [10, 2, 2]}, FishSwimBounds: {_boxCollider: .}}
)");
    const Handle<FishSwimBounds> bounds = park.Find<FishSwimBounds>();
    EXPECT_TRUE(bounds->IsWithinLimits({20, 0, 4}));
    EXPECT_FALSE(bounds->IsWithinLimits({24, 0, 0}));
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(bounds->IsWithinLimits(bounds->GetRandomGoalPosition()));
}
