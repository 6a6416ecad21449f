/*
 * Checks the order in which components get their hooks while scenes load, objects are switched or
 * destroyed and the application pauses or quits. Probe writes each hook to a trace, and a plan,
 * set beforehand, lets a test act from inside one. Given runs the first frame and clears the
 * trace; tests that look at the start itself use LoadScene.
 */
#include "platform/scene/FrameLoop.h"
#include "platform/storage/Store.h"
#include "tests/platform/scene/Probe.h"
#include "tests/support/Restarts.h"

using namespace Platform;
using Hooks = ProbeTest;

TEST_F(Hooks, AWholeSceneIsBuiltBeforeItsHooksRunInFileOrder)
{
    // C answers before its own Created, because references between objects are filled in before
    // the first hook runs.
    Probe::plans["A.Created"] = [](Probe& a) { a.other->Ping(); };
    LoadScene("[{name: A, Probe: {other: C}, children: [{name: B, active: false, Probe: }]}, {name: C, Probe: }]");
    EXPECT_EQ(Probe::TakeTrace(), "A.Created C.Ping A.Enabled C.Created C.Enabled");

    FrameLoop::Post([] { Probe::trace.push_back("posted"); });
    Probe::plans["A.Started"] = [](Probe&) { EXPECT_GT(Clock::RealTime(), 0); };
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "posted A.Started C.Started A.Tick C.Tick A.LateTick C.LateTick");

    // Created and Enabled run inside SetActive; Started does not.
    Named("B")->Owner().SetActive(true);
    EXPECT_EQ(Probe::TakeTrace(), "B.Created B.Enabled");
}

TEST_F(Hooks, ADisabledComponentIsCreatedButStartsOnlyOnceEnabled)
{
    LoadScene("[{name: A, Probe: {enabled: false}}]");
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "A.Created");
    for (const bool enabled : {true, false, true})
        Named("A")->SetEnabled(enabled);
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "A.Enabled A.Disabled A.Enabled A.Started A.Tick A.LateTick");
}

TEST_F(Hooks, AnActivationHookMayActivateDeactivateAndDestroy)
{
    Given(R"([{name: A, active: false, Probe: , children: [{name: B, Probe: }, {name: C, Probe: }, {name: D, Probe: }]},
              {name: E, active: false, Probe: }])");
    Probe::plans["A.Created"] = [](Probe&) { Named("E")->Owner().SetActive(true); };
    Probe::plans["B.Created"] = [](Probe& b) { b.Owner().SetActive(false); };
    Probe::plans["C.Enabled"] = [](Probe&) { DestroyNow(&Named("D")->Owner()); };
    Named("A")->Owner().SetActive(true);
    // E's hooks are nested in A.Created. B was switched off in its own Created and so gets no
    // Enabled, and D was gone before its turn and gets no hook at all.
    EXPECT_EQ(Probe::TakeTrace(), "A.Created E.Created E.Enabled A.Enabled B.Created C.Created C.Enabled");

    Named("E")->Owner().SetParent(&Named("B")->Owner());
    EXPECT_EQ(Probe::TakeTrace(), "E.Disabled");
}

TEST_F(Hooks, ATreeDestroyedFromInsideItsDeactivationStillGetsEveryHookOnce)
{
    Given("[{name: A, Probe: , children: [{name: B, Probe: }]}]");
    Probe::plans["A.Disabled"] = [](Probe& a) { DestroyNow(&a.Owner()); };
    Named("A")->Owner().SetActive(false);
    Step(2);
    // DestroyNow is called inside A.Disabled, yet B is still disabled before either is destroyed.
    // The two extra frames would show a hook that came twice.
    EXPECT_EQ(Probe::TakeTrace(), "A.Disabled B.Disabled A.Destroyed B.Destroyed");
}

TEST_F(Hooks, DestructionWaitsForTheEndOfTheFrameAndKeepsHandlesUsableThroughItsRound)
{
    Given("[{name: A, Probe: }, {name: B, Probe: {other: A}}]");
    const Handle<Probe> a = Named("A"), b = Named("B");
    const Handle<SceneObject> objectOfB = &b->Owner();
    Probe::plans["A.Tick"] = [&](Probe&) { Destroy(&a->Owner()), Destroy(b), Destroy(b); };
    Probe::plans["B.Destroyed"] = [](Probe& self) { self.other->Ping(); };
    Step();
    // Destroy only marks: both probes finish the frame, and marking b twice gives one Destroyed.
    // Both are disabled before either is destroyed, so B can still reach A from its last hook.
    EXPECT_EQ(Probe::TakeTrace(),
              "A.Tick B.Tick A.LateTick B.LateTick A.Disabled B.Disabled B.Destroyed A.Ping A.Destroyed");

    EXPECT_TRUE(objectOfB && objectOfB->Components().empty());
    EXPECT_THROW(a->Ping(), std::logic_error);
    // A handle kept from before must not take a newly made probe for the old one.
    const Handle<Probe> successor = Add<Probe>();
    EXPECT_FALSE(a || b);
    EXPECT_TRUE(a != b && a != successor && a == Handle(a));
}

TEST_F(Hooks, AnExceptionInOneHookLeavesTheOthersAndTheNextFrameAlone)
{
    LogCapture::AllowException("broken");
    Given("[{name: A, Probe: }, {name: B, Probe: }]");
    Probe::plans["A.Tick"] = [](Probe&) { throw std::runtime_error("broken"); };
    // The plan is used up in the first frame, so the second A.Tick does not throw and the log
    // holds one entry.
    Step(2);
    EXPECT_EQ(std::ranges::count(Probe::trace, "A.Tick"), 2);
    EXPECT_EQ(std::ranges::count(Probe::trace, "B.Tick"), 2);
    EXPECT_EQ(log.Count("broken"), 1);
}

TEST_F(Hooks, ASceneLoadDestroysTheOldSceneFirstAndKeepsWhatIsMarked)
{
    ContentPack::Provide("scenes/Next.yaml", "[{name: New, Probe: }]");
    Given("[{name: Old, Probe: }, {name: Kept, Probe: {enabled: false}}]");
    const Handle<Probe> old = Named("Old"), kept = Named("Kept");
    kept->Owner().KeepAcrossScenes();

    const auto load = Scenes::LoadAsync("Next");
    // This frame still belongs to the old scene; the swap comes in the next. Kept is disabled and
    // leaves no entries of its own.
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "Old.Tick Old.LateTick");
    EXPECT_FALSE(load->IsDone());
    Step();
    EXPECT_TRUE(load->IsDone() && kept && !old);
    EXPECT_EQ(Probe::TakeTrace(),
              "Old.Disabled Old.Destroyed New.Created New.Enabled New.Started New.Tick New.LateTick");

    LogCapture::AllowException("no such scene");
    // A load that fails still counts as done, and the current scene stays.
    const auto missing = Scenes::LoadAsync("Nowhere");
    Step(2);
    EXPECT_TRUE(missing->IsDone() && missing->HasFailed() && Named("New"));
}

TEST_F(Hooks, TheApplicationsNoticesBeginWithTheFirstFrame)
{
    LoadScene("[{name: A, Probe: {enabled: false}}]");
    // Before the first frame this leaves no trace. The second call does, although the probe is
    // disabled.
    Away(1);
    Step();
    Away(1);
    Application::Quit();
    EXPECT_EQ(Probe::TakeTrace(), "A.Created A.Unfocused A.Paused A.Resumed A.Focused A.Quitting A.Destroyed");
}

TEST(Application, WhatIsStoredInAPauseNoticeOrALastHookIsOnDisk)
{
    Restarts restarts;
    restarts.RunUntilKilled([&] {
        World world(restarts.Folder());
        world.Add<Probe>("A");
        Probe::plans["A.Paused"] = [](Probe&) { Store::SetInt("paused", 1); };
        world.Step();
        Application::Suspend();
        // Comes straight after Suspend, so what the pause notice stored has to be on disk by now.
        Restarts::Kill();
    });
    restarts.Run([&] {
        World world(restarts.Folder());
        world.Add<Probe>("A");
        Probe::plans["A.Destroyed"] = [](Probe&) { Store::SetInt("destroyed", 2); };
    });
    restarts.Run([&] {
        World world(restarts.Folder());
        EXPECT_EQ(Store::GetInt("paused") + Store::GetInt("destroyed"), 3);
    });
}

TEST_F(Hooks, DelayedCallsRepeatWhileInactiveAndEndWithTheirOwner)
{
    Given("[{name: A, Probe: {enabled: false}}]");
    const Handle<Probe> a = Named("A");
    a->CallRepeatedly(0.5, 1, "Ping");
    a->Owner().SetActive(false);
    // The calls fall at 0.5, 1.5 and 2.5 seconds, which makes three.
    Pass(2.6);
    EXPECT_EQ(Probe::TakeTrace(), "A.Ping A.Ping A.Ping");

    a->CancelCalls("Ping");
    Pass(2);
    a->CallAfter(1, "Ping");
    EXPECT_TRUE(a->HasPendingCall("Ping"));
    Destroy(a);
    Pass(2);
    EXPECT_EQ(Probe::TakeTrace(), "A.Destroyed");
}
