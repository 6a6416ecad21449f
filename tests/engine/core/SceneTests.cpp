/*
 * Exercises the scene helpers on a small world: tree searches, component creation, delayed calls,
 * view tests, mesh bounds and animation parameters. The WorldTest fixture supplies the world, its
 * log and the stepping of time; most tests build objects, call a helper and look at the scene
 * afterwards. The last test needs no world and covers rectangles, colours and triangle lists.
 */
#include "engine/core/Utils.h"
#include "engine/core/scene/ExtensionMethods.h"
#include "engine/core/scene/GeometryExtensions.h"
#include "engine/core/scene/InvokeExtensions.h"
#include "engine/core/scene/SceneExtensions.h"
#include "engine/core/scene/ViewExtensions.h"
#include "engine/core/values/SerializableWrapper.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "tests/engine/core/Near.h"
#include "tests/support/World.h"

using namespace BrellowEngine;
using namespace Extensions;
using testing::ElementsAre;

namespace {

struct Bell : Component {
    // Registering the method by name is what lets the delayed calls find "Ring" from a string.
    static void Describe(Type<Bell>& type) { type.Method("Ring", &Bell::Ring); }
    void Ring() { ++rings; }

    int rings = 0;
};

struct Volumes : SerializableWrapper<std::vector<int>> {};

using SceneHelpers = WorldTest;

} // namespace

TEST_F(SceneHelpers, SearchesAndChangesWholeTrees)
{
    const auto root = SceneObject::Create("A"), first = SceneObject::Create("B", root),
               second = SceneObject::Create("C", root);
    const auto deep = SceneObject::Create("C", first);
    // The searches below must still find what lies under an inactive object.
    first->SetActive(false);
    EXPECT_EQ(GetFullName(*deep, "."), ".A.B.C");
    // Two objects are called C. The direct child is found before the deeper one, although B comes
    // first among the children.
    EXPECT_EQ(FindChildDeep(*root, "C"), second);
    deep->SetName("D");
    EXPECT_EQ(FindChildDeep(*root, "D"), deep);

    SetTagRecursively(*root, "Exit");
    SetLayerRecursively(*root, 5);
    // The result includes the root itself and lists each child's subtree before its next sibling.
    EXPECT_THAT(FindChildrenWithTag(root, "Exit"), ElementsAre(root, first, deep, second));
    EXPECT_EQ(deep->Layer(), 5);
    EXPECT_TRUE(FindChildrenWithTag(nullptr, "Exit").empty() && log.Has("Argument \"parent\" is null"));

    auto doomed = first;
    hardDestroyGameObject(doomed);
    Step();
    // Destroying B takes its child along, and handles to both then read as empty.
    EXPECT_FALSE(doomed || deep);
    EXPECT_THAT(Scenes::Roots(), ElementsAre(root));
}

TEST_F(SceneHelpers, MakesComponentsCopiesAndAssets)
{
    const auto object = SceneObject::Create("Tower");
    // The logged name ends in "(Clone)" because the copy is made before its component is looked
    // for. This must run before the Bell is added below.
    EXPECT_FALSE(Extensions::Instantiate<Bell>(object) || Extensions::Instantiate<Bell>("nothing"));
    EXPECT_THAT(log.Errors(), ElementsAre("Object \"Tower(Clone)\" does not have component \"Bell\" attached",
                                          "Couldn't load prefab \"nothing\" from resources"));

    const auto bell = EnsureComponent<Bell>(*object, &Bell::Ring);
    // The callback runs only when the component is new, so a second call returns the same Bell and
    // the count stays at 1.
    EXPECT_EQ(EnsureComponent<Bell>(*bell, &Bell::Ring), bell);
    EXPECT_EQ(bell->rings, 1);
    EXPECT_TRUE(Extensions::Instantiate<Bell>(object));

    EXPECT_EQ(Utils::GetSolidTexture(Color::Red, 2, 3)->Pixel(1, 2), Color::Red);
    ContentPack::Provide("volumes.yaml", "{type: Volumes, _data: [3, 4]}");
    // The file names its type in text, so the type is registered before the load.
    Types::Register<Volumes>();
    EXPECT_THAT(Resources::Load<Volumes>("volumes")->_pData(), ElementsAre(3, 4));
}

TEST_F(SceneHelpers, ALocalPointLandsWhereTheSceneWouldPutIt)
{
    const auto object = SceneObject::Create("Place");
    object->SetPositionAndRotation({1, 2, 3}, Math::Euler(10, 90, 0));
    // Unequal scales together with a tilt reveal a wrong order of scaling and turning, which an
    // equal scale would hide.
    object->SetLocalScale({2, 3, 4});
    EXPECT_TRUE(Near(LocalTransformPoint(*object, {1, 1, 1}), object->ToWorldPoint({1, 1, 1})));
}

TEST_F(SceneHelpers, DelayedCallsUseTheirOwnClocks)
{
    const auto bell = Add<Bell>();
    InvokeRepeating(*bell, "Ring", 1);
    // The first ring comes after one full interval, so 2.5 seconds hold two, at 1 and 2. After the
    // cancel, two more seconds add none.
    Pass(2.5);
    CancelInvoke(*bell, "Ring");
    Pass(2);
    EXPECT_EQ(bell->rings, 2);

    // With scaled time stopped, the plain Invoke stays pending, while calls counted in real time
    // or frames still run. The count of 2 at the end confirms it.
    Clock::SetTimeScale(0);
    std::string calls;
    Invoke(*bell, "Ring", 0.1f);
    Invoke_TimeScaleIndependent(*bell, [&] { calls += "real "; }, 0.5f);
    Invoke_AfterFrames(*bell, [&] { calls += "two "; }, 2);
    Invoke_AfterFrames(*bell, [&] { calls += "now "; }, 0);
    Step();
    EXPECT_EQ(calls, "now ");
    Step();
    EXPECT_EQ(calls, "now two ");
    Step(30);
    EXPECT_EQ(calls, "now two real ");
    EXPECT_EQ(bell->rings, 2);
}

TEST_F(SceneHelpers, ViewTestsHonourBordersAndDepth)
{
    const auto camera = Add<Camera>();
    const Vec3 outside = camera->ViewportToWorld({-0.05f, 0.5f, 10}),
               inside = camera->ViewportToWorld({0.05f, 0.5f, 10});
    // The border widens the view for IsInView, so 0.05 outside passes with 0.1, but narrows it for
    // IsPointInFrustrum, so 0.05 inside fails.
    EXPECT_TRUE(IsInView(*camera, outside, 0.1f) && IsPointInFrustrum(*camera, inside) && IsOnScreen(inside, camera));
    EXPECT_FALSE(IsPointInFrustrum(*camera, inside, 0.1f) || IsInView(*camera, {0, 0, -5}) ||
                 IsOnScreen(outside, camera) || IsOnScreen(inside, nullptr));
    // The centre is outside, but a box of size 4 reaches into the view.
    EXPECT_TRUE(AreBoundsInView(*camera, {outside, Vec3(4)}));
    EXPECT_TRUE(Near(WorldToScreenBounds(*camera, {{0, 0, 10}, Vec3(2)}).center, {Screen::Size() / 2.f, 10}));
}

TEST_F(SceneHelpers, MeshesAreMeasuredAndDrawnInTheRootsSpace)
{
    const auto root = SceneObject::Create("Root"), child = SceneObject::Create("Child", root);
    root->SetPosition({100, 0, 0});
    child->SetLocalPosition(Vec3(5.5f));
    child->AddComponent<MeshRenderer>()->SetMesh(Resources::Load<Mesh>("mesh:cube"));
    // The child's cube spans 5 to 6 in the root's space, yet the minimum is 0, so the bounds also
    // take in the root's origin. The root's offset of 100 must not appear.
    EXPECT_TRUE(Near(GetLocalMeshBounds(*root).Min(), {}));
    EXPECT_TRUE(Near(GetLocalMeshBounds(*root).Max(), Vec3(6)));
    Draw(root, *child);
    EXPECT_EQ(Renderer::DrawOnceCount(), 1);
}

TEST_F(SceneHelpers, AnAnimationParameterTakesTheValueAsItsOwnKind)
{
    ContentPack::Provide("moves.yaml", "clips: {Walk: {when: [Walk, Mood == 3]}, Wave: {on: Wave}}");
    const auto animator = Add<Animator>();
    animator->SetAnimations(Resources::Load<AnimationSet>("moves"));
    // Walk is a switch, so 5 becomes 1; Mood rounds 2.6 to 3; Wave is a trigger and fires even for
    // 0. An unknown name is ignored and reads as 0.
    for (const auto& [name, value, expected] :
         {std::tuple{"Walk", 5.0, 1}, {"Mood", 2.6, 3}, {"Wave", 0.0, 1}, {"Fly", 1.0, 0}}) {
        ExtensionMethods::SetParameter(animator, Hash::OfName(name), value);
        EXPECT_EQ(animator->GetFloat(Hash::OfName(name)), expected) << name;
    }
    EXPECT_FALSE(ExtensionMethods::HasParameter(*animator, Hash::OfName("Fly")));
    // A null animator must be accepted without an exception.
    ExtensionMethods::SetParameter(nullptr, 0, 1);
}

TEST(GeometryHelpers, CombineRectanglesWalkTrianglesAndNameColours)
{
    EXPECT_EQ(Combine({0, 0, 1, 1}, Translate({0, 0, 1, 1}, 2, 2)), (Rect{0, 0, 3, 3}));
    // 0.5 * 255 = 127.5 is cut to 127, which is 7F, and alpha is left out.
    EXPECT_EQ(ToRGBHash({1, 0.5f, 0, 0}), "#FF7F00");

    // Seven indices make two whole triangles. The last index belongs to none, so the walk skips it
    // and the search for 6 gives -1.
    const std::vector indices{0, 1, 2, 3, 4, 5, 6};
    std::vector<int> seen;
    ForEachTriangle(indices, [&](int number, int, int, int c) { seen.insert(seen.end(), {number, c}); });
    EXPECT_THAT(seen, ElementsAre(0, 2, 1, 5));
    EXPECT_EQ(FindTriangle(indices, [](int, int a, int, int) { return a == 3; }), 1);
    EXPECT_EQ(FindTriangle(indices, [](int, int a, int, int) { return a == 6; }), -1);
}
