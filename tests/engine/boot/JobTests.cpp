/*
 * Exercises the job manager directly with hand-made jobs, then the start-up objects that run on
 * top of it in a loaded scene. The direct tests call Update themselves and count starts and
 * updates, so the number of calls is part of what they check. The scene tests load objects by
 * their registered type names, step with FinishJobs and read the order of completion from the
 * shared list of names.
 */
#include "engine/boot/BootParams.h"
#include "engine/boot/InitialisationProxy.h"
#include "tests/engine/boot/BootTest.h"

using namespace BrellowEngine;
using testing::ElementsAre;

namespace {

// A job whose behaviour is set through its fields. By default it starts at the first try and is
// done from the outset, so a single update completes it.
struct Job final : JobManager::IJob {
    std::string _pName() const override { return "Job"; }
    // With declines at 2, the first two calls answer false and the third true.
    bool Start() override { return ++starts > declines; }
    void Update() override
    {
        ++updates;
        onUpdate();
    }
    bool _pIsFinished() const override { return isDone; }

    int declines = 0, starts = 0, updates = 0;
    bool isDone = true;
    Callback<> onUpdate;
};

std::vector<std::string> finished;

/// Takes two frames, so that jobs that are not chained overlap.
class Chore : public InitialisationObject {
    void startInitialising() override
    {
        _currentState = InitialisationState::INITIALISING;
        _startFrame = Clock::Frame();
    }
    InitialisationState updateInitialisation() override
    {
        // The first update may come in the frame of the start; holding back until the next frame
        // makes the overlap possible.
        if (Clock::Frame() == _startFrame)
            return _currentState;
        finished.push_back(Name());
        return InitialisationState::FINISHED;
    }

    int64_t _startFrame = 0;
};

// Stays in INITIALISING until a test sets its state, which lets the test decide when its
// dependents may go on.
struct Service : Component, InitialisationProxy::ITarget {
    void OnStartInitialising() override { _initState = InitialisationState::INITIALISING; }
};

// Lacks the ITarget interface on purpose, so that a proxy pointed at it has something to reject.
struct Bystander : Component {};

class StartUp : public BootTest {
protected:
    // Scene text refers to components by name, so these must be registered before a scene is
    // loaded.
    StartUp() { Types::Register<Chore, Service, Bystander>(); }
};

} // namespace

TEST(Jobs, ADeclinedStartIsRetriedAndHoldsItsDependentsBack)
{
    JobManager manager;
    Job slow, after;
    int batches = 0;
    slow.declines = 2;
    manager._onAllJobsFinished.Add([&] { ++batches; });
    manager.RegisterJob(&after, true);
    // The dependency was not registered before; adding it here makes it known to the manager but
    // does not enable it.
    manager.AddDependency(&after, &slow);

    manager.Update();
    EXPECT_EQ(slow.starts, 0) << "a dependency waits to be enabled";
    manager.EnableJob(&slow);
    // Two of these updates are declined starts. The third starts the job and updates it once.
    for (int i = 0; i < 3; ++i)
        manager.Update();
    EXPECT_EQ(slow.updates, 1);
    EXPECT_EQ(after.starts, 0);

    manager.Update();
    manager.Update();
    EXPECT_EQ(after.starts, 1);
    EXPECT_EQ(batches, 1);
}

TEST(Jobs, AJobThatIsDoneWaitsForALateDependencyWithoutUpdates)
{
    JobManager manager;
    Job job, late;
    late.isDone = false;
    // The dependency is added from within the job's own update, when the job already reports that
    // it is done.
    job.onUpdate = [&] { manager.AddDependency(&job, &late); };
    manager.RegisterJob(&job, true);
    manager.RegisterJob(&late, true);
    std::vector<JobManager::IJob*> done;
    manager._onJobFinished.Add([&](JobManager::IJob* each) { done.push_back(each); });

    manager.Update();
    manager.Update();
    EXPECT_THAT(done, testing::IsEmpty());
    manager.RemoveDependency(&job, &late);
    manager.Update();
    EXPECT_THAT(done, ElementsAre(&job));
    // The manager was updated three times, but the job was not updated again while it waited.
    EXPECT_EQ(job.updates, 1);
}

TEST(Jobs, UnregisteringDuringAWalkSkipsNobody)
{
    JobManager manager;
    Job leaving, next;
    leaving.isDone = next.isDone = false;
    // The job removes itself while the manager walks its list. The next job must still get its
    // turn in that walk, and its dependency on the removed one falls away.
    leaving.onUpdate = [&] { manager.UnregisterJob(&leaving); };
    manager.RegisterJob(&leaving, true);
    manager.RegisterJob(&next, true);
    manager.AddDependency(&next, &leaving);

    manager.Update();
    EXPECT_EQ(next.updates, 1);
    EXPECT_FALSE(manager._pHasAllJobsFinished());
}

TEST_F(StartUp, NumberedObjectsRunInOrderWhereverTheyStand)
{
    LoadScene(R"(
- {name: Facade, InitialisationFacade: {_orderByNumberPrefix: true}}
- {name: 2 Sound, Chore: }
- {name: 1.10 Late, Chore: }
- {name: 2.0 Music, Chore: }
- {name: 1.9 Data, Chore: }
- {name: Camera, Chore: }
- {name: 1 Save, Chore: }
)");
    ASSERT_TRUE(FinishJobs());
    // An object without a number comes first. The parts of a prefix compare as whole numbers, so
    // 1.9 precedes 1.10, which text order would reverse.
    EXPECT_THAT(finished, ElementsAre("Camera", "1 Save", "1.9 Data", "1.10 Late", "2 Sound", "2.0 Music"));
}

TEST_F(StartUp, AProxyRunsItsTargetAndEachBatchEndsOnce)
{
    LoadScene(R"(
- name: Facade
  InitialisationFacade:
  children:
    - {name: Game, Chore: {_initDepends: Ads}}
    - {name: Ads, Service: , InitialisationProxy: {_targetScript: .}}
    - {name: Web, WebGLBootParams: }
- {name: Wrong, Bystander: , InitialisationProxy: {_targetScript: .}}
)");
    int calls = 0;
    InitialisationFacade::_pInstance()->_pOnFinished.Add([&] { ++calls; });
    EXPECT_TRUE(InitialisationProxy::IsProxied(*Find<Service>()));
    EXPECT_TRUE(log.Has("Target script 'Wrong (Bystander)' does not implement ITarget interface"));
    // Ads is still initialising and Game depends on it, so the short limit runs out with nothing
    // finished.
    EXPECT_FALSE(FinishJobs(0.2));
    EXPECT_THAT(finished, testing::IsEmpty());

    Find<Service>()->_pInitialisationState(InitialisationState::FINISHED);
    ASSERT_TRUE(FinishJobs());
    // Find runs before Add, so it returns Game and not the new chore. Game has finished, hence the
    // warning; Later still runs, as a second batch.
    Find<Chore>()->AddInitialisationDependency(Add<Chore>("Later"));
    EXPECT_TRUE(log.Has("New dependency will have no effect"));
    ASSERT_TRUE(FinishJobs());
    EXPECT_THAT(finished, ElementsAre("Game", "Later"));
    // The callback from the first batch is not called again when the second one ends.
    EXPECT_EQ(calls, 1);
}

TEST_F(StartUp, ADependencyThatIsDestroyedWithoutEverWakingReleasesItsDependents)
{
    LoadScene("[{name: Waiting, Chore: {_initDepends: Asleep}}, {name: Asleep, active: false, Chore: }]");
    EXPECT_FALSE(FinishJobs(0.2));
    // The inactive chore stands last in the scene text and is taken from the back of the list.
    // Inactive objects must be included or it would not be found.
    Destroy(Scenes::FindComponents<Chore>(EInactive::INCLUDE).back());
    EXPECT_TRUE(FinishJobs());
}

TEST_F(StartUp, ASubmissionBuildSilencesTheLog)
{
    Add<SubmissionBuildManager>();
    ASSERT_TRUE(FinishJobs());
    Log::Error("unheard");
    EXPECT_FALSE(log.Has("unheard"));
}
