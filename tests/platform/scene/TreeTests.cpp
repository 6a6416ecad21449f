/*
 * Checks the scene tree from outside: world poses that follow from parents, the way back into an
 * object's own space, searches for components, and copies. The tests build a small tree from YAML,
 * look objects up by path or probe name, change one thing, then compare poses, names or the
 * probes' trace with values worked out by hand. Order matters within a test, since later
 * expectations start from the tree that earlier lines left behind.
 */
#include "tests/platform/scene/Probe.h"

using namespace Platform;
using Tree = ProbeTest;

// Equality within a tenth of a millimetre per unit metre, as rotations leave rounding errors. A
// NaN distance compares false, so a pose that has turned into NaN fails instead of slipping
// through.
MATCHER_P(IsNear, expected, "")
{
    return Math::Distance(arg, expected) < 1e-4f;
}

// A turn of 90 takes local +Z to world +X, and A's scale doubles it: B's (0, 0, 1) becomes (2, 0,
// 0), which added to A's (10, 0, 0) gives (12, 0, 0).
TEST_F(Tree, WorldPosesFollowTheParentsAndSurviveAMove)
{
    Given(R"([{name: A, position: [10, 0, 0], rotation: 90, scale: 2, children: [{name: B, position: [0, 0, 1]}]},
              {name: Flat, scale: 0}])");
    const auto a = Scenes::Find("A"), b = Scenes::Find("A/B");
    EXPECT_THAT(b->Position(), IsNear(Vec3(12, 0, 0)));
    // B's own local values stay untouched here; its version has to change because its parent
    // moved. Whoever caches something by version relies on that.
    const uint32_t version = b->PoseVersion();
    a->SetPosition({0, 5, 0});
    EXPECT_NE(b->PoseVersion(), version);
    EXPECT_THAT(a->ToLocalPoint(b->Position()), IsNear(Vec3(0, 0, 1)));
    EXPECT_THAT(Math::TransformPoint(a->InverseWorldMatrix(), b->Position()), IsNear(Vec3(0, 0, 1)));

    // B is A's child, so this would close a loop. The refusal must leave the tree as it was,
    // because the lines below still count on B hanging under A at (0, 5, 0).
    EXPECT_THROW(a->SetParent(b), std::logic_error);
    // Without an EKeep argument the world pose is kept. What B had inherited therefore moves into
    // its own values: position (2, 5, 0), the quarter turn and the scale of 2.
    b->SetParent(nullptr);
    EXPECT_THAT(b->Position(), IsNear(Vec3(2, 5, 0)));
    EXPECT_THAT(b->Forward(), IsNear(Math::Right));
    EXPECT_THAT(b->LocalScale(), IsNear(Vec3(2)));
    // A scale of 0 has no inverse; the answer is defined as zero instead of a division by zero.
    EXPECT_THAT(Scenes::Find("Flat")->ToLocalPoint(Math::One), IsNear(Math::Zero));
}

// A move walks down only as far as poses have been worked out, and must still reach every one of them, whatever was
// read, moved or reparented before.
TEST_F(Tree, AMoveReachesEveryPoseWorkedOutBelowIt)
{
    Given(R"([{name: A, children: [{name: B, position: [1, 0, 0], children: [{name: C, position: [0, 1, 0]}]},
                                   {name: Other}]},
              {name: D, position: [0, 0, 5]}])");
    const auto a = Scenes::Find("A"), b = Scenes::Find("A/B"), c = Scenes::Find("A/B/C"), d = Scenes::Find("D");
    // These run in order on one tree, each from the state that the one before left. The reads in
    // the loop belong to the test as well: they work the poses out again, so that the next move
    // has something to reach.
    const std::pair<std::string_view, std::function<void()>> steps[] = {
        {"read", [] {}},
        {"the root moved", [&] { a->SetPosition({10, 0, 0}); }},
        {"the middle moved alone", [&] { b->SetLocalPosition({2, 0, 0}); }},
        {"the root moved after that", [&] { a->SetPosition({20, 0, 0}); }},
        {"a sibling read and the root moved",
         [&] {
             (void)Scenes::Find("A/Other")->Position();
             // Other is read here for the first time, so A now has one child with a newly worked
             // out pose beside B, whose pose was worked out earlier. Both kinds must be reached; C
             // goes to (30 + 2, 1, 0).
             a->SetPosition({30, 0, 0});
         }},
        {"moved to another parent", [&] { b->SetParent(d, EKeep::LOCAL_POSE); }},
        {"the old parent moved", [&] { a->SetPosition({40, 0, 0}); }},
        {"the new parent moved", [&] { d->SetPosition({0, 0, 50}); }},
        {"moved back and the root moved",
         [&] {
             // A stood at (40, 0, 0) when B came back. The move right after it has to reach B and
             // C through the renewed link, giving (0 + 2, 60 + 1, 0).
             b->SetParent(a, EKeep::LOCAL_POSE);
             a->SetPosition({0, 60, 0});
         }},
        {"set to the pose that it has",
         [&] {
             // Setting an unchanged pose may be cut short, but C must stay right at (2, 61, 0). D
             // moves too, and no longer has any hold on B.
             a->SetPosition(a->Position());
             d->SetPosition({0, 0, 70});
         }},
    };
    for (const auto& [step, make] : steps) {
        make();
        // Nothing here is turned or scaled and B's parent is a root, so the world position is the
        // plain sum of local ones. Under D at (0, 0, 5) that is (0, 0, 5) + (2, 0, 0) + (0, 1, 0)
        // = (2, 1, 5).
        const Vec3 expected = b->Parent()->LocalPosition() + b->LocalPosition() + c->LocalPosition();
        EXPECT_THAT(c->Position(), IsNear(expected)) << step;
        // The way back is kept with the pose, and must not outlive it.
        EXPECT_THAT(c->ToLocalPoint(expected), IsNear(Math::Zero)) << step;
        EXPECT_THAT(b->ToLocalPoint(expected), IsNear(c->LocalPosition())) << step;
    }
}

// Level by level: moved, turned and stretched at each, with an axis of scale 0 that gives 0 rather than NaN.
TEST_F(Tree, APointIntoAnObjectUndoesEveryLevelAbove)
{
    // A's uneven scale over B's turn of 30 shears B's space. No single position, rotation and
    // scale describes that, so the inverse has to undo one level after another.
    Given(R"([{name: A, position: [3, 1, 0], rotation: 90, scale: [1, 2, 4],
               children: [{name: B, position: [1, 0, 2], rotation: 30, scale: 0.5,
                           children: [{name: C, position: [0, 2, 0], scale: [2, 0, 1]}]}]}])");
    const auto b = Scenes::Find("A/B"), c = Scenes::Find("A/B/C");
    for (const Vec3& local : {Vec3(0), Vec3(1, 2, 3), Vec3(-4, 0.5f, 7)}) {
        EXPECT_THAT(b->ToLocalPoint(b->ToWorldPoint(local)), IsNear(local));
        // C is not turned, sits at (0, 2, 0) in B and stretches x by 2: B's (1, 2, 3) is (0.5, 0,
        // 3) in C. The y is 0 whatever went in, as C is flat on that axis.
        EXPECT_THAT(c->ToLocalPoint(b->ToWorldPoint(local)), IsNear(Vec3(local.x / 2, 0, local.z)));
    }
}

// An inactive object hides its whole branch from a search: C is active itself but lies under the
// inactive B, so the plain search from A finds A and D.
TEST_F(Tree, ComponentsAreFoundDepthFirstWithOrWithoutInactiveBranches)
{
    Given(R"([{name: A, Probe: , children: [{name: B, active: false, Probe: , children: [{name: C, Probe: }]},
                                            {name: D, Probe: }]}])");
    const auto names = [](const std::vector<Handle<Probe>>& probes) {
        std::string all;
        for (const auto& probe : probes)
            all += probe->Name();
        return all;
    };
    SceneObject& a = Named("A")->Owner();
    EXPECT_EQ(names(a.GetComponentsInChildren<Probe>()), "AD");
    EXPECT_EQ(names(a.GetComponentsInChildren<Probe>(EInactive::INCLUDE)), "ABCD");
    // Upwards the same rule holds, and the starting object is no exception: C and B are passed
    // over and A remains.
    EXPECT_EQ(names(Named("C")->Owner().GetComponentsInParents<Probe>()), "A");
    // An index below the range is clamped to the first place, which puts D before B and changes
    // the depth-first order from ABCD to ADBC.
    Named("D")->Owner().SetSiblingIndex(-5);
    EXPECT_EQ(names(Scenes::FindComponents<Probe>(EInactive::INCLUDE)), "ADBC");

    // Unlike the searches, the call upwards does not skip inactive objects: it starts at C itself
    // and passes B on its way to A.
    EXPECT_TRUE(Named("C")->Owner().CallMethodUpwards("Ping"));
    EXPECT_EQ(Probe::TakeTrace(), "C.Ping B.Ping A.Ping");
}

TEST_F(Tree, ACopyPointsInsideItselfAndKeepsWhatPointedOutside)
{
    Given("[{name: A, Probe: {other: B}, children: [{name: B, Probe: {other: Outside}}]}, {name: Outside, Probe: }]");
    const Handle<Probe> original = Named("A");
    // The new parent is B, which lies inside the object being copied. The copy must hold A and B
    // as they were before it was attached, or it would contain itself.
    const Handle<Probe> copy = Instantiate(original, &original->other->Owner());
    EXPECT_EQ(Probe::TakeTrace(), "A(Clone).Created A(Clone).Enabled B.Created B.Enabled");
    // The reference to B is redirected to the copied B, since B was copied along; the one to
    // Outside, checked next, stays with the original target. Just the top of the copy gets the
    // (Clone) suffix.
    EXPECT_EQ(copy->other->Owner().Path(), "A/B/A(Clone)/B");
    EXPECT_TRUE(copy->other->other == Named("Outside"));
}
