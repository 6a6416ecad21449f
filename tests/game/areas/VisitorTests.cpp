/*
 * Follows visitors through queues, tunnels, rides and exits, and checks their behaviour, posture
 * and memory use on the way. Scenes are text fragments that a test can join, and the area ids in
 * them set where visitors go. Most checks poll the park after stepping it; others call an area's
 * or item's entry callback directly and read the result without a step in between.
 */
#include "game/park/areas/items/AreaItemQueue.h"
#include "game/park/areas/rides/AttractionSimulator.h"
#include "platform/animation/Animator.h"
#include "tests/game/areas/Grounds.h"
#include "tests/support/AllocationCounter.h"

#include <set>

using namespace Velmor;

namespace {

// The count of data rows and the count of points are both 3, so the line holds three visitors.
// ClosingTimeEmptiesTheQueues waits for exactly that number.
constexpr const char* RECEPTION = R"(
    - name: Reception
      position: [0, 0, 10]
      AreaReception: {_data: {ID: FIRST}, _enterPoints: ., _exitPoint: .}
      children:
        - name: Line
          AreaItemQueue: {_layerUpgrades: true, _data: {ID: LINE, _upgradeData: {count: 3, row: {_visitorsPerMinute: 30}}}}
          children: [{name: Upgrades, children: [{name: Point, repeat: {count: 3, step: [2, 0, 0]}}]}]
)";

// The ride takes 2 riders at a time and its line has 8 places, so ten visitors need at least five
// runs and cannot all queue at once. The tunnel's nodes climb by 1 for every 2 forward, which
// gives the uprightness check a slope to work on.
constexpr const char* TANK_AND_RIDE = R"(
    - name: Tunnel
      position: [20, 0, 20]
      AreaWalkThrough: {_data: {ID: SECOND}, _enterPoints: ., _exitPoint: ., _pathRoots: Route}
      children:
        - {name: Route, children: [{name: Node, repeat: {count: 3, step: [2, 1, 0]}}]}
        - name: Spots
          AreaItemViewingPoints: {_data: {ID: SPOTS, _upgradeData: [[0, 0, 30]]}}
          children: [{name: Upgrades, children: [{name: Spot, ViewPoint: }]}]
    - name: Ride
      position: [-20, 0, 20]
      AreaAttraction: {_data: {ID: THIRD}, _enterPoints: ., _exitPoint: .}
      AttractionSimulator: {_rideTime: 2, _loadTime: 3, _maxRiders: 2, _ridePoint: Seat}
      children:
        - {name: Seat, position: [0, 0, 3]}
        - name: RideLine
          AreaItemQueueAttraction: {_layerUpgrades: true, _data: {ID: RIDE_LINE, _upgradeData: {count: 8, row: {_costMoney: 0}}}}
          children: [{name: Upgrades, children: [{name: Point, repeat: {count: 8, step: [1, 0, 0]}}]}]
)";

} // namespace

TEST(Visitors, QueueLookRideAndGoHomeUprightAndNeverGliding)
{
    QuietPark park(std::string(RECEPTION) + TANK_AND_RIDE);
    // Adds up the riders reported by each exit event instead of counting events, as one run can
    // carry two.
    int riders = 0;
    const Subscription counting =
        AttractionSimulator::_OnCharactersExitSimulator.Subscribe([&](int count) { riders += count; });
    VisitorSpawner::SpawnVisitorsAtEntrance();

    std::set<EBehaviour> seen;
    // Keeps, for each visitor id, the last position and the number of steps in a row spent
    // gliding. A visitor seen for the first time is compared with a default position, which can
    // add one step at most.
    std::map<int, std::pair<Vec3, int>> lastPlaceAndGlide;
    int longestGlide = 0;
    float leastUpright = 1;
    const auto watch = [&] {
        for (const auto& [id, visitor] : ParkManager::_pCharacterLookup()) {
            seen.insert(visitor->_pCurrentBehaviour());
            leastUpright = std::min(leastUpright, visitor->Owner().Up().y);
            auto& [place, glide] = lastPlaceAndGlide[id];
            const bool isIdle = visitor->GetComponent<Animator>()->StateName() == "idle";
            const bool isInTunnel = visitor->_pCurrentBehaviour() == EBehaviour::WALK_THROUGH;
            // The whole chain of conditions decides between the two results: a step moved while
            // idle outside the tunnel lengthens the glide, and any other step resets it to 0. The
            // stored position must be replaced after this line, or nothing would ever seem to
            // move.
            glide = isIdle && !isInTunnel && place != visitor->_pPosition() ? glide + 1 : 0;
            place = visitor->_pPosition();
            longestGlide = std::max(longestGlide, glide);
        }
        return IsParkEmpty();
    };

    EXPECT_TRUE(park.StepUntil(watch, 200));
    using enum EBehaviour;
    // A superset, because visitors also pass through behaviours that are not listed here.
    EXPECT_THAT(seen, testing::IsSupersetOf({WAIT_FOR_QUEUE_SPACE, QUEUE, STAND_VIEWING_POINT, WALK_THROUGH,
                                             QUEUE_ATTRACTION, RIDE_ATTRACTION}));
    EXPECT_EQ(riders, 10);
    // Up to 14 steps in a row are tolerated.
    EXPECT_LT(longestGlide, 15);
    EXPECT_GT(leastUpright, 0.999f);
}

TEST(Visitors, ClosingTimeEmptiesTheQueues)
{
    QuietPark park(RECEPTION);
    const Handle<AreaItemQueue> line = park.Find<AreaItemQueue>();
    VisitorSpawner::SpawnVisitorsAtEntrance();
    park.Pass(5);
    ASSERT_TRUE(park.StepUntil([&] { return line->_pNumAllocatedQueuePoints() == 3; }));

    ParkManager::SwitchState(EParkState::CLOSING_TIME);
    // Read with no step in between, so the change of state itself must empty the line.
    EXPECT_EQ(line->_pNumAllocatedQueuePoints(), 0);
    EXPECT_FALSE(line->_OnAllocateQueuePoint.HasSubscribers());
    EXPECT_TRUE(park.StepUntil(IsParkEmpty));
}

// The second area has no enter points. A visitor coming from the first must go past it and still
// leave the park.
TEST(Visitors, PassOverAnAreaWithoutADoor)
{
    QuietPark park(R"(
    - {name: First, Area: {_data: {ID: FIRST}, _enterPoints: .}}
    - {name: Second, Area: {_data: {ID: SECOND}}}
)");
    SendVisitorTo("FIRST");
    EXPECT_TRUE(park.StepUntil(IsParkEmpty));
}

TEST(Visitors, WalkingAllocatesNothing)
{
    QuietPark park("");
    for (int i = 0; i < 200; ++i)
        SendVisitorTo("EXIT");
    // Lets one second pass before counting starts, so that what the visitors allocate when they
    // set off is left out of the measure.
    park.Pass(1);

    const AllocationCounter allocations;
    park.Step(60);
    EXPECT_EQ(allocations.Count(), 0u);
}

// The handle to the first vehicle turns empty once that object is gone, which shows that it was
// replaced and not merely joined by another.
TEST(VisitorSpawner, ANewVehicleReplacesTheOneOnTheRoad)
{
    QuietPark park("");
    VisitorSpawner::TrySpawnVehicle(45);
    const Handle<SceneObject> first = VisitorSpawner::_pVehicle();
    park.Pass(1);
    VisitorSpawner::SpawnVehicleAtParkEntrance(2);
    park.Pass(1.5);

    EXPECT_FALSE(first);
    EXPECT_NEAR(VisitorSpawner::_pVehicle()->Position().x, 0, 0.01);
    EXPECT_TRUE(park.StepUntil([] { return !VisitorSpawner::_pVehicle(); }, 6));
}

TEST(Visitors, RoamUntilAnAreaBoundToAnExitItemTakesThemOut)
{
    QuietPark park(R"(
    - name: Gate
      AreaPowerRoom: {_data: {ID: GATE}, _onCharacterEnter: Turnstile.OnCharacterEnter}
      children: [{name: Turnstile, AreaItemExit: , children: [{name: Upgrades}]}]
)");
    const Handle<Character> visitor = SendVisitorTo("EXIT");
    // Replaces the walk to the exit that SendVisitorTo began. The visitor must then get more than
    // 15 from the origin and stay in the park for another 30 seconds.
    visitor->StartBehaviour(EBehaviour::ROAM_PARK);
    EXPECT_TRUE(park.StepUntil([&] { return Math::Length(visitor->_pPosition()) > 15; }));
    EXPECT_FALSE(park.StepUntil(IsParkEmpty, 30));
    // Entering the area runs the callback bound in the scene, Turnstile.OnCharacterEnter, which
    // removes the visitor within the call.
    ParkManager::GetArea("GATE")->OnCharacterEnter(visitor);
    EXPECT_TRUE(IsParkEmpty());
}

TEST(Visitors, AnAttractionItemQueuesAVisitorUntilClosingTime)
{
    QuietPark park(R"(
    - name: Cave
      Area: {_data: {ID: FIRST}, _enterPoints: .}
      children: [{name: Tour, AreaItemAttraction: {_walkThroughPaths: [{_points: [.]}]}, children: [{name: Upgrades}]}]
)");
    const Handle<AreaItemAttraction> tour = park.Find<AreaItemAttraction>();
    const Handle<Character> visitor = SendVisitorTo("FIRST");
    // A failed entry must leave the visitor walking as before, whereas the successful one below
    // ties it to the item and puts it in the queue.
    tour->OnCharacterEnterFail(visitor);
    EXPECT_EQ(visitor->_pCurrentBehaviour(), EBehaviour::WALK_TO_AREA);
    tour->OnCharacterEnter(visitor);
    EXPECT_EQ(visitor->_pAreaItem(), tour);
    EXPECT_EQ(visitor->_pCurrentBehaviour(), EBehaviour::QUEUE);

    ParkManager::SwitchState(EParkState::CLOSING_TIME);
    EXPECT_TRUE(park.StepUntil(IsParkEmpty));
}
