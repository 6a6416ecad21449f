/*
 * Walks agents over a small park and checks where they go, how fast, and what they do when the
 * goal cannot be reached. The fixture loads the ground, obstacles and one agent; most tests then
 * set a destination and step frames until the remaining distance is zero. That makes a zero
 * distance the sign of arrival for unreachable goals as well, since otherwise the walk would never
 * end.
 */
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "tests/support/Near.h"
#include "tests/support/World.h"

using namespace Platform;

namespace {

class Navigation : public WorldTest {
protected:
    // The ground reaches 20 units each way from the origin. The wall blocks although its object is
    // inactive, and the pen lies inside the fence as ground of its own kind. Extra text must be
    // further entries of the same YAML list.
    void LoadPark(std::string_view more = "")
    {
        LoadScene(R"(
- {NavMesh: , NavShape: {size: [40, 40]}}
- {name: Wall, active: false, NavShape: {size: [2, 20], area: BLOCKED}}
- {name: Fence, position: [12, 0, 14], NavShape: {radius: 5, area: BLOCKED}}
- {name: Pen, position: [12, 0, 14], NavShape: {radius: 4, area: ENCLOSURE}}
- {name: Walker, position: [-10, 0, 0], NavAgent: {speed: 4, acceleration: 20, angularSpeed: 9999}}
)" + std::string(more));
        agent = Find<NavAgent>();
    }

    Vec3 Position() const { return agent->Owner().Position(); }

    /// Where it ends up.
    Vec3 WalkTo(Vec3 destination, std::function<void()> eachFrame = [] {})
    {
        EXPECT_TRUE(agent->SetDestination(destination));
        // The comma runs the caller's check in each frame before the distance is looked at.
        EXPECT_TRUE(StepUntil([&] { return eachFrame(), agent->RemainingDistance() == 0; }));
        return Position();
    }

    Handle<NavAgent> agent;
};

TEST_F(Navigation, AnAgentWalksRoundObstaclesAtItsSpeedFacingItsWay)
{
    LoadPark();
    Vec3 last = Position();
    float walked = 0;
    agent->SetDestination({10, 0, 0});
    const float expected = agent->RemainingDistance();
    // The straight way is 20; going round an end of the wall makes it about 30.
    EXPECT_NEAR(expected, 30, 1.5);

    const auto check = [&] {
        // The exchange returns the previous position and stores the current one for the next
        // frame.
        const Vec3 step = Position() - std::exchange(last, Position());
        walked += Math::Length(step);
        EXPECT_LT(Math::Length(step), 4.01f / 60);
        EXPECT_LT(Math::Angle(step, agent->Owner().Forward()), 60);
        EXPECT_FALSE(std::abs(last.x) < 1 && std::abs(last.z) < 10);
        EXPECT_NEAR(agent->RemainingDistance(), expected - walked, 0.05);
    };
    EXPECT_THAT(WalkTo({10, 0, 0}, check), IsNear({10, 0, 0}));
    // Reaching speed 4 at 20 per second takes 0.2 seconds and costs 0.1 against a start at full
    // speed; the tolerance leaves as much for slowing down.
    EXPECT_NEAR(Clock::Time(), expected / 4 + 0.1, 0.1);
    EXPECT_EQ(agent->DesiredVelocity(), Math::Zero);
}

TEST_F(Navigation, ItGoesAsNearAsItCan)
{
    LoadPark();
    EXPECT_THAT(WalkTo({-300, 40, 0}), IsNear({-19.6f, 0, 0}, 0.5f)) << "off the mesh";
    EXPECT_THAT(WalkTo({-10, 0, 0}), IsNear({-10, 0, 0}));
    EXPECT_THAT(WalkTo({-10, 0, 0}), IsNear({-10, 0, 0})) << "already there";
    // The goal is inside the fence of radius 5, so the agent stops just outside it.
    EXPECT_NEAR(Math::Distance(WalkTo({12, 0, 12}), {12, 0, 14}), 5.5, 1) << "fenced off";
}

TEST_F(Navigation, AreaMasksChooseTheGround)
{
    LoadPark();
    // A mask has one bit for each area, at the position of the area's number.
    constexpr int ENCLOSURE = 1 << static_cast<int>(ENavArea::ENCLOSURE);
    EXPECT_THAT(*NavMesh::Nearest({12, 0.5f, 14}, 1), IsNear({12, 0, 14}));
    // Mask 1 leaves out the pen, and the fence reaches 5 units from its centre, so a search radius
    // of 4 finds nothing.
    EXPECT_EQ(NavMesh::Nearest({12, 0, 14}, 4, 1), std::nullopt);
    EXPECT_NEAR(Math::Distance(*NavMesh::Nearest({12, 0, 14}, 500, 1), {12, 0, 14}), 5.3, 0.6);

    agent->SetAreaMask(ENCLOSURE);
    EXPECT_FALSE(agent->IsOnMesh());
    agent->Owner().SetPosition({12, 0, 14});
    EXPECT_TRUE(agent->IsOnMesh());
    // Limited to the pen, the agent stops near its western edge at 12 - 4 = 8.
    EXPECT_THAT(WalkTo({0, 0, 14}), IsNear({8.4f, 0, 14}, 0.7f));
}

TEST_F(Navigation, ItCanBeStoppedCarriedOffAndDisabled)
{
    LoadPark();
    agent->SetDestination({-10, 0, 15});
    Step(30);
    agent->SetStopped(true);
    const Vec3 stoppedAt = Position();
    Step(30);
    EXPECT_EQ(Position(), stoppedAt);

    agent->SetStopped(false);
    agent->Owner().SetPosition({-18, 0, 15});
    Step(30);
    // The destination survives both the stop and the move: the agent sets off along z 15 from
    // where it was put, not from where it had been.
    EXPECT_NEAR(Position().z, 15, 0.01);
    EXPECT_GT(Position().x, -17);

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(agent->SetDestination({0, 0, 15}));
}

TEST_F(Navigation, AgentsArriveAndGoWithoutDisturbingOthers)
{
    LoadPark();
    std::vector<Handle<NavAgent>> crowd;
    for (int i = 0; i < 12; ++i) {
        // The copies start on the same spot, yet each has to reach a goal of its own.
        crowd.push_back(Instantiate(agent));
        crowd.back()->SetDestination({-15, 0, i});
    }
    Step(10);
    Destroy(&crowd[3]->Owner());
    Pass(5);
    // The test for 3 comes first, so the handle of the destroyed agent is not followed.
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(i == 3 || Math::Distance(crowd[i]->Owner().Position(), Vec3(-15, 0, i)) < 0.01) << i;
}

TEST_F(Navigation, ABridgeCarriesWalkersOverAnObstacle)
{
    LoadPark("- NavShape: {line: [[-6, 0, 0], [-2, 1.5, 0], [2, 1.5, 0], [6, 0, 0]], width: 4, overObstacles: true}");
    const auto check = [&] {
        // The expected height follows the ramp: at 4 units from the middle it is 0.5 * 1.5 = 0.75,
        // flat at 1.5 within 2 units, and zero beyond 6.
        EXPECT_NEAR(Position().y, Math::InverseLerp(6, 2, std::abs(Position().x)) * 1.5f, 0.35) << Position().x;
    };
    EXPECT_THAT(WalkTo({10, 0, 0}, check), IsNear({10, 0, 0}, 0.1f));
}

TEST_F(Navigation, ConcaveOutlinesAndModelsAreGroundToo)
{
    ContentPack::Provide("models/quay.yaml", "solids: [{box: [10, 1, 10], at: [0, -1, 0]}]");
    LoadScene(R"(
- {NavMesh: , NavShape: {outline: [[0, 0], [20, 0], [20, 5], [5, 5], [5, 20], [0, 20]]}}
- {position: [24, 0, 2], Model: models/quay, NavShape: {fromModel: true}})");
    // The point lies in the notch of the L, 5 units from the nearest ground. Filling the outline
    // as if it were convex would cover it.
    EXPECT_FALSE(NavMesh::Nearest({10, 0, 10}, 2));
    std::vector<Vec3> corners;
    // The model's box begins at x 19 and overlaps the outline, which ends at 20, so the path has
    // to cross from one shape to the other.
    ASSERT_TRUE(NavMesh::Surface()->FindPath({2, 0, 18}, {27, 0, 2}, ALL_NAV_AREAS, corners));
    EXPECT_THAT(corners.back(), IsNear({27, 0, 2}));
}

TEST_F(Navigation, WithoutGroundNobodyWaitsForEver)
{
    LogCapture::AllowException("no walkable ground");
    LoadScene("[{NavMesh: }, {NavAgent: }]");
    EXPECT_FALSE(Find<NavAgent>()->SetDestination({5, 0, 5}));
    // Zero, so that code waiting for the agent to arrive goes on.
    EXPECT_EQ(Find<NavAgent>()->RemainingDistance(), 0);
    EXPECT_EQ(log.Count("no walkable ground"), 1);
}

} // namespace
