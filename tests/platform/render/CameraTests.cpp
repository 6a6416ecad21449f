/*
 * Checks that a camera's matrices, rays and frustum agree with one another, and that what it sees
 * is reported to culling groups and renderers. The tests change a camera or an object, then either
 * compare matrices directly or step the world and look at the callbacks that were heard. The later
 * tests rely on Step alone to decide visibility; they take no screenshot.
 */
#include "platform/render/CullingGroup.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/Gl.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/World.h"

using namespace Platform;
using testing::ElementsAre;
using testing::Pair;

using Cameras = WorldTest;

TEST_F(Cameras, PointsRaysAndMatricesAgreeInBothProjections)
{
    LoadScene("- {position: [3, 20, -15], rotation: [50, 20, 0], Camera: {fieldOfView: 40, orthographicSize: 12}}");
    Screen::SetSize(400, 800);
    const auto camera = Find<Camera>();
    const Vec3 point(9, 1, 2);
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 onScreen = camera->WorldToScreen(point);
        const Vec4 clip = camera->ViewProjection() * Vec4(point, 1);
        const Ray ray = camera->ScreenRay(onScreen);

        // Dividing by w gives -1 to 1; adding 1 and scaling by half the 400 by 800 window gives
        // pixels, so 0 lands on (200, 400).
        EXPECT_LT(Math::Distance(Vec2(onScreen), (Vec2(clip) / clip.w + 1.f) * Vec2(200, 400)), 0.01f);
        // The screen point carries its depth, without which the way back would have no single
        // answer.
        EXPECT_LT(Math::Distance(camera->ScreenToWorld(onScreen), point), 0.001f);
        // This holds only if the ray passes through the point and its direction has length one.
        EXPECT_LT(Math::Distance(ray.PointAt(Math::Distance(ray.origin, point)), point), 0.001f);
        EXPECT_TRUE(camera->GetFrustum().Touches(point, 0));
        EXPECT_FALSE(camera->GetFrustum().Touches(Bounds{{3, 30, -25}, Math::One}));
    }
}

// What every box in the world asks for is kept, and must follow each change of the camera.
TEST_F(Cameras, TheirViewFollowsEveryChange)
{
    LoadScene("- {name: Rig, children: [{position: [3, 20, -15], rotation: [50, 20, 0], Camera: {fieldOfView: 40}}]}");
    Screen::SetSize(400, 800);
    const auto camera = Find<Camera>();
    // The changes add up, each made on top of those before it. The size comes after the switch to
    // orthographic because it has no effect in perspective.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"moved", [&] { camera->Owner().SetPosition({1, 2, 3}); }},
        {"its rig turned", [&] { camera->Owner().Parent()->SetRotation(Math::Euler({0, 30, 0})); }},
        {"zoomed", [&] { camera->fieldOfView = 25; }},
        {"clipped", [&] { camera->nearClip = 2; }},
        {"the window resized", [] { Screen::SetSize(800, 400); }},
        {"orthographic", [&] { camera->orthographic = true; }},
        {"wider", [&] { camera->orthographicSize = 30; }},
    };
    for (const auto& [change, make] : changes) {
        make();
        const Mat4 expected = camera->ProjectionMatrix() * camera->ViewMatrix();
        // Exact equality is meant: both sides are the same product, and a kept matrix that missed
        // a change would differ.
        EXPECT_EQ(camera->ViewProjection(), expected) << change;
    }
}

TEST_F(Cameras, CullingGroupReportsEachChangeOnceAndMayBeFreedFromItsCallback)
{
    const auto camera = Add<Camera>();
    std::vector<std::pair<int, bool>> changes;
    // Being optional lets the callback destroy the group that is calling it.
    std::optional<CullingGroup> group;
    group.emplace(camera, std::vector<CullingGroup::Sphere>{{{0, 0, 10}, 1}, {{0, 0, -10}, 1}},
                  [&](int index, bool visible) {
                      changes.emplace_back(index, visible);
                      if (changes.size() == 4)
                          group.reset();
                  });

    // At yaw 0 the sphere ahead appears, and at 1 nothing changes. At 180 it vanishes and the one
    // behind appears. Back at 0 the first returns as the fourth change, which frees the group, so
    // the second sphere's disappearance is never reported.
    for (float yaw : {0.f, 1.f, 180.f, 0.f}) {
        camera->Owner().SetRotation(Math::Euler(0, yaw, 0));
        Step(2);
    }
    EXPECT_THAT(changes, ElementsAre(Pair(0, true), Pair(0, false), Pair(1, true), Pair(0, true)));
}

TEST_F(Cameras, TellWhatTheyWouldDrawWithoutMakingAContext)
{
    // Masked draws layer 0 alone, and the quad is on layer 3, so only Near can see it.
    LoadScene(R"(
- {name: Near, Camera: }
- {name: Masked, Camera: {cullingMask: 1}}
- {layer: 3, position: [0, 0, 10], MeshRenderer: "mesh:quad"}
)");
    const auto board = Find<MeshRenderer>();
    std::vector<std::string> seenBy;
    const Subscription watch = board->OnWillDraw().Subscribe([&](Camera& camera) { seenBy.push_back(camera.Name()); });

    Step();
    EXPECT_TRUE(board->IsVisible());
    board->Owner().SetPosition({0, 0, -10});
    Step();

    EXPECT_FALSE(board->IsVisible());
    EXPECT_THAT(seenBy, ElementsAre("Near"));
    // Visibility must be worked out without graphics; the number stays 0 until a context is made.
    EXPECT_EQ(Gl::ContextNumber(), 0);
}

TEST_F(Cameras, TellWhatTheyWouldDrawInTheirOrderWithoutAllocatingInASteadyFrame)
{
    // Cameras go by ascending order, and the two that share order 2 keep their order in the scene.
    LoadScene(R"(
- {name: Late, Camera: {order: 2}}
- {name: Early, Camera: {order: 1}}
- {name: Also, Camera: {order: 2}}
- {position: [0, 0, 10], MeshRenderer: "mesh:quad"}
)");
    std::vector<std::string> seenBy;
    const Subscription watch =
        Find<MeshRenderer>()->OnWillDraw().Subscribe([&](Camera& camera) { seenBy.push_back(camera.Name()); });
    // The group is here so that its work falls within the counted frames too.
    const CullingGroup group(Find<Camera>(), {{{0, 0, 10}, 1}}, [](int, bool) {});
    Step();
    EXPECT_THAT(seenBy, ElementsAre("Early", "Late", "Also"));

    // Three cameras add three names a step, 72 over the 24 steps, so with this room the list
    // itself never has to grow while allocations are counted.
    seenBy.reserve(100);
    // A few uncounted steps let buffers reach their lasting size.
    Step(3);
    const AllocationCounter allocations;
    Step(20);
    EXPECT_EQ(allocations.Count(), 0u);
}
