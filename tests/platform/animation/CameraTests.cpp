/*
 * Checks which virtual camera is live and how the real camera, Eye, gets to its view. The director
 * on Eye blends for one second, linearly, so positions after a given number of frames can be
 * worked out by hand. The fixture's first step puts Eye on the Park camera, and the tests then
 * change priorities, targets or shakes and look at Eye's transform.
 */
#include "platform/animation/CameraDirector.h"
#include "platform/render/Camera.h"
#include "tests/support/Near.h"
#include "tests/support/World.h"

using namespace Platform;

namespace {

class Cameras : public WorldTest {
protected:
    Cameras()
    {
        // Park follows Tracker without an offset or damping, so its view is Tracker's position.
        // Tank stands still with its own field of view, and Crane rides the rail and looks at
        // Tracker.
        LoadScene(R"(
- {name: Eye, Camera: {fieldOfView: 40}, CameraDirector: {blend: {seconds: 1, ease: LINEAR}}}
- {name: Tracker, position: [0, 10, 0]}
- {name: Park, VirtualCamera: {priority: 1, follow: Tracker, offset: [0, 0, 0], damping: 0}, CameraShake: }
- {name: Tank, position: [20, 10, 0], rotation: 90, VirtualCamera: {fieldOfView: 20}}
- {name: Rail, position: [0, 5, 0], Path: {points: [[0, 0, 0], [0, 0, 1], [0, 0, 10]]}}
- {name: Crane, VirtualCamera: {lookAt: Tracker}, CameraDolly: {path: Rail, distance: 5}})");
        Step();
    }

    static Handle<VirtualCamera> Named(std::string_view name)
    {
        return Scenes::Find(name)->GetComponent<VirtualCamera>();
    }
    static SceneObject& Eye() { return *Scenes::Find("Eye"); }
};

TEST_F(Cameras, TheLiveOneHasTheHighestAndLatestPriority)
{
    const Handle<VirtualCamera> park = Named("Park"), tank = Named("Tank"), crane = Named("Crane");
    park->SetPriority(0);
    EXPECT_EQ(VirtualCamera::Live(), park);
    crane->SetPriority(1);
    tank->SetPriority(1);
    // On a tie, the camera whose priority was set last wins. Live() answers at once, without
    // waiting for a frame.
    EXPECT_EQ(VirtualCamera::Live(), tank);
    crane->SetPriority(2);
    park->SetPriority(1);
    // Park was set later, but Crane's 2 beats its 1.
    EXPECT_EQ(VirtualCamera::Live(), crane);
    DestroyNow(crane);
    // With Crane gone, Park and Tank tie at 1 and Park was set after Tank.
    EXPECT_EQ(VirtualCamera::Live(), park);
}

TEST_F(Cameras, BlendsCanBeWatchedShortenedAndOverridden)
{
    const Handle<CameraDirector> director = Find<CameraDirector>();
    EXPECT_EQ(Eye().Position(), Vec3(0, 10, 0)) << "the first camera is cut to";
    Named("Tank")->SetPriority(1);
    // Half of the blend: x is 10 of 20, the turn 45 of 90 degrees, and the field of view is
    // between Eye's 40 and Tank's 20.
    Step(30);
    EXPECT_THAT(Eye().Position(), IsNear({10, 10, 0}));
    EXPECT_THAT(Eye().Forward(), IsNear({0.707f, 0, 0.707f}));
    EXPECT_NEAR(Find<Camera>()->fieldOfView, 30, 0.01);

    Named("Park")->SetPriority(1);
    // Starts from x = 10, where the view was, and gets half way back to 0. Starting from Tank
    // itself would give 10.
    Step(30);
    EXPECT_THAT(Eye().Position(), IsNear({5, 10, 0})) << "an interrupted blend starts from the view";
    // The active blend can be changed while it runs; zero seconds finish it in the next frame.
    director->ActiveBlend()->seconds = 0;
    Step();
    EXPECT_EQ(Eye().Position(), Vec3(0, 10, 0));
    EXPECT_EQ(director->ActiveBlend(), nullptr);

    CameraDirector::BlendOverride = [](auto, auto, const ViewBlend&, auto) { return ViewBlend::Cut(); };
    Named("Crane")->SetPriority(1);
    Step();
    // Distance 5 along the rail is z = 5, although the points are unevenly spaced. From there
    // Tracker is 5 up and 5 back.
    EXPECT_THAT(Eye().Position(), IsNear({0, 5, 5}));
    EXPECT_THAT(Eye().Forward(), IsNear({0, 0.707f, -0.707f}));
}

TEST_F(Cameras, FollowingClosesAtMostHalfTheGap)
{
    Scenes::Find("Tracker")->SetPosition({8, 10, 0});
    Step();
    // Even with a damping of 0, one frame covers 4 of the 8.
    EXPECT_THAT(Eye().Position(), IsNear({4, 10, 0}));
    // Drops the smoothing, so the next frame jumps the whole way instead of to 6.
    Named("Park")->ForgetPreviousState();
    Step();
    EXPECT_THAT(Eye().Position(), IsNear({8, 10, 0}));
}

TEST_F(Cameras, AShakeTurnsTheViewOnlyWhileItLasts)
{
    Find<CameraShake>()->amplitude = 5;
    Step(3);
    EXPECT_GT(Math::Angle(Eye().Forward(), Math::Forward), 0.1);
    Find<CameraShake>()->amplitude = 0;
    Step();
    // Exactly forward again, so the shake is laid over the view and does not build up in it.
    EXPECT_EQ(Eye().Forward(), Math::Forward);
}

TEST_F(Cameras, PathsAreSampledByDistanceAndLoopsWrap)
{
    const Handle<Path> path = Find<Path>();
    path->SetPoints({{10, 0, 0}, {0, 0, 10}, {-10, 0, 0}, {-3, 0, -2}, {0, 0, -10}}, true);
    // Starts before 0 and runs past the length, so the seam is crossed at both ends. A step of 0.1
    // must move 0.1 along the path's own forward direction, which fails if distance is not true
    // length or if the loop jumps.
    for (float distance = -5; distance < path->Length() + 5; distance += 0.7f) {
        const Vec3 step = path->PositionAt(distance + 0.1f) - path->PositionAt(distance);
        ASSERT_THAT(step, IsNear(path->RotationAt(distance) * Vec3(0, 0, 0.1f), 0.015f)) << distance;
    }
    path->SetPoints({{0, 0, 0}, {4, 0, 0}}, false);
    // An open path clamps, so 9 becomes its end at 4. The y of 5 in the next check comes from the
    // rail's own position.
    EXPECT_EQ(path->Normalise(9), 4);
    EXPECT_EQ(path->PositionAt(9), Vec3(4, 5, 0));
    // An empty loop has no length to wrap by and must still give the object's position.
    path->SetPoints({}, true);
    EXPECT_EQ(path->PositionAt(9), Vec3(0, 5, 0));
}

} // namespace
