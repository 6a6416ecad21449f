/*
 * Checks ray and ball casts, closest points, pointer events and trigger entries against one small
 * scene of colliders lined up along +Z. The fixture loads that scene before each test, and the
 * expected numbers follow from its sizes, so changing a collider there changes them. Pointer and
 * trigger tests feed input or move an object, then step the world to let the events arrive.
 */
#include "platform/input/InputFeed.h"
#include "platform/physics/Physics.h"
#include "platform/render/Screen.h"
#include "tests/support/Near.h"
#include "tests/support/World.h"

using namespace Platform;
using testing::ElementsAre;

namespace {

class Colliders : public WorldTest {
protected:
    // Limits surrounds the origin, reaching 2 units each way. Mist fills z 4.5 to 5.5. Board is
    // flat at z 10 and spans x -2 to 2. Hut is 6 by 2 by 2 after scaling, and its turn lays the
    // long side along z, from 17 to 23.
    Colliders()
    {
        LoadScene(R"(
- {name: Eye, tag: MainCamera, Camera: }
- {name: Limits, BoxCollider: {size: 4}}
- {name: Mist, position: [0, 0, 5], layer: 2, BoxCollider: {isTrigger: true}}
- {name: Board, position: [0, 0, 10], scale: [4, 2, 1], layer: 8, MeshCollider: {mesh: "mesh:quad"}}
- {name: Hut, position: [0, 0, 20], rotation: 90, scale: 2, layer: 9, BoxCollider: {size: [3, 1, 1]}})");
    }

    static Handle<Collider> Named(std::string_view name) { return Scenes::Find(name)->GetComponent<Collider>(); }
};

TEST_F(Colliders, ARayHitsTheNearestOnItsLayersThatItDoesNotStartIn)
{
    // The default ray leaves the origin along +Z, inside Limits, which is therefore passed over.
    // The mask 3 << 8 takes layers 8 and 9. A reach of 16 stops short of Hut at 17, x 2.1 passes
    // beside Board, and the last ray meets Board from behind, which does not count. Cases without
    // a name expect no hit.
    const struct {
        Ray ray;
        float reach;
        int mask;
        std::string name;
        float distance;
    } cases[] = {
        {{}, 100, Physics::ALL_LAYERS, "Mist", 4.5f},
        {{}, 100, 3 << 8, "Board", 10},
        {{}, 100, 1 << 9, "Hut", 17},
        {{}, 16, 1 << 9},
        {{{1.9f, 0, 0}}, 100, 3 << 8, "Board", 10},
        {{{2.1f, 0, 0}}, 100, 3 << 8},
        {{{0, 0, 15}, Math::Back}, 100, 1 << 8},
    };
    for (const auto& each : cases) {
        const std::optional<RayHit> hit = Physics::Raycast(each.ray, each.reach, each.mask);
        ASSERT_EQ(hit ? hit->collider->Name() : "", each.name);
        if (hit) {
            EXPECT_NEAR(hit->distance, each.distance, 1e-3);
            EXPECT_THAT(hit->normal, IsNear(Math::Back));
        }
    }
    Named("Mist")->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast({})->collider, Named("Board"));
}

TEST_F(Colliders, GiveTheirClosestPointsAndStopABall)
{
    // A point inside the box comes back unchanged.
    EXPECT_EQ(Named("Hut")->ClosestPoint({0.3f, 0.1f, 18.7f}), Vec3(0.3f, 0.1f, 18.7f));
    // Outside, each coordinate is clamped to the box: x 9 becomes 1 and z 30 becomes 23.
    EXPECT_THAT(Named("Hut")->ClosestPoint({9, 0, 30}), IsNear({1, 0, 23}));
    EXPECT_THAT(Named("Board")->ClosestPoint({1, 0.2f, 3}), IsNear({1, 0.2f, 10}));
    EXPECT_THAT(Named("Board")->ClosestPoint({9, 0.2f, 3}), IsNear({2, 0.2f, 10}));

    // The ball starts overlapping Limits, which is passed over. Its centre runs 0.6 beside Board's
    // edge at x 2, so with radius 1 it touches when still sqrt(1 - 0.36) = 0.8 short of z 10, at
    // 9.2.
    const std::optional<RayHit> hit = Physics::SphereCast({{2.6f, 0, 0}}, 1, 50);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear({2, 0, 10}));
    EXPECT_NEAR(hit->distance, 9.2, 0.01);
}

TEST_F(Colliders, AClickIsAPressAndAReleaseOverTheSameOne)
{
    std::vector<std::string> heard;
    Named("Board")->OnPressed.Add([&] { heard.push_back("pressed"); });
    Named("Board")->OnReleased.Add([&] { heard.push_back("released"); });
    Named("Board")->OnClicked.Add([&] { heard.push_back("clicked"); });

    InputFeed::Tap(Screen::Size() / 2.f);
    Step(3);
    EXPECT_THAT(heard, ElementsAre("pressed", "released", "clicked"));

    heard.clear();
    InputFeed::FingerDown(0, Screen::Size() / 2.f);
    Step();
    // The finger leaves Board before lifting, so Board still hears the release but no click.
    InputFeed::FingerMove(0, {5, 5});
    Step();
    InputFeed::FingerUp(0);
    Step(2);
    EXPECT_THAT(heard, ElementsAre("pressed", "released"));
}

TEST_F(Colliders, ATriggerTellsOnceForEachEntry)
{
    LoadScene("[{name: Dolphin, position: [9, 0, 5], BoxCollider: {entersTriggers: true}}]");
    std::vector<Handle<Collider>> entered;
    Named("Mist")->OnEntered.Add([&](Handle<Collider> other) { entered.push_back(other); });
    // Both boxes are one unit wide, so they overlap while x is within 1 of Mist. The path stays
    // out at 1.1, enters at 0.9, remains at 0, leaves at -3 and enters again at 0: two entries.
    for (const float x : {1.1f, 0.9f, 0.f, -3.f, 0.f}) {
        Scenes::Find("Dolphin")->SetPosition({x, 0, 5});
        Step(2);
    }
    EXPECT_THAT(entered, ElementsAre(Named("Dolphin"), Named("Dolphin")));
}

} // namespace
