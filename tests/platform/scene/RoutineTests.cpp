/*
 * Checks how many frames each kind of wait costs, what ends a routine and where an exception goes.
 * Actor holds coroutines that count their steps, and FramesUntilFinished starts one and steps the
 * world until it ends or a limit is reached. A Routine's body begins only when a component starts
 * it; a Task runs from the call itself up to its first unfinished wait.
 */
#include "platform/scene/Task.h"
#include "tests/support/World.h"

using namespace Platform;

namespace {

class Actor : public Component {
public:
    Routine Await(Wait wait)
    {
        ++steps;
        co_await wait;
        ++steps;
    }

    Routine Count()
    {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }

    Routine Then(Routine child)
    {
        co_await child;
        done = true;
    }

    Routine DestroySelf(std::shared_ptr<int> reached)
    {
        co_await NextFrame();
        // The routine goes on from here to its next wait and leaves 1. A -1 would mean that it was
        // resumed after its owner's end.
        DestroyNow(&Owner());
        *reached = ++steps;
        co_await NextFrame();
        *reached = -1;
    }

    int steps = 0;
    bool done = false;
};

Routine Nothing()
{
    co_return;
}

Routine Throw()
{
    co_await NextFrame();
    throw std::runtime_error("broken");
}

class Routines : public WorldTest {
protected:
    int FramesUntilFinished(Routine routine)
    {
        const int64_t first = Clock::Frame();
        actor->StartRoutine(routine);
        // The limit of 5 seconds is 300 frames at 60 a second, so 300 is also the result for a
        // routine that does not end.
        StepUntil([&] { return routine.IsFinished(); }, 5);
        return static_cast<int>(Clock::Frame() - first);
    }

    Handle<Actor> actor = Add<Actor>();
};

} // namespace

TEST_F(Routines, EachWaitCostsItsFrames)
{
    const std::pair<Wait, int> cases[] = {{NextFrame(), 1},        {Seconds(0), 1},   {Seconds(0.5), 30},
                                          {RealSeconds(0.25), 15}, {EndOfFrame(), 1}, {Until([] { return true; }), 0}};
    for (const auto& [wait, frames] : cases)
        EXPECT_EQ(FramesUntilFinished(actor->Await(wait)), frames);
    EXPECT_LE(FramesUntilFinished(actor->Await(FixedStep())), 2);
    EXPECT_EQ(FramesUntilFinished(actor->Then(Nothing())), 1);
    EXPECT_EQ(FramesUntilFinished(actor->Then(actor->Then(actor->Await(Seconds(0.5))))), 30);

    // At scale 0 game time stands still: RealSeconds still passes, while Seconds runs into the
    // limit of 300 frames.
    Clock::SetTimeScale(0);
    EXPECT_EQ(FramesUntilFinished(actor->Await(RealSeconds(0.25))), 15);
    EXPECT_EQ(FramesUntilFinished(actor->Await(Seconds(0.25))), 300);
}

TEST_F(Routines, AStepThatDestroysItsOwnerGoesOnToItsNextWait)
{
    const auto reached = std::make_shared<int>();
    actor->StartRoutine(actor->DestroySelf(reached));
    Step(3);
    EXPECT_EQ(*reached, 1);
    // Only the test's own pointer is left, so the coroutine's copy has been freed.
    EXPECT_EQ(reached.use_count(), 1);
}

TEST_F(Routines, DeactivationEndsThemButDisablingDoesNot)
{
    actor->StartRoutine(actor->Count());
    actor->SetEnabled(false);
    Step();
    actor->Owner().SetActive(false);
    // Refused while inactive, and the body never begins: steps stays at 2, one from the first
    // start and one from the frame.
    EXPECT_FALSE(actor->StartRoutine(actor->Count()));
    actor->Owner().SetActive(true);
    Step(3);
    EXPECT_EQ(actor->steps, 2);
    EXPECT_TRUE(log.Has("cannot start"));
}

TEST_F(Routines, EndsWithItsComponentWhoeverHostsIt)
{
    const Handle<Actor> host = Add<Actor>();
    // The coroutine is actor's member function, so it ends with actor although host runs it.
    const Routine routine = host->StartRoutine(actor->Count());
    Destroy(actor);
    Step(2);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Routines, StoppingTakesTheChildAlongAndStartingGoesOnFromThere)
{
    const Routine routine = actor->StartRoutine(actor->Then(actor->Count()));
    routine.Stop();
    Step(3);
    EXPECT_EQ(actor->steps, 1);
    actor->StartRoutine(routine);
    // Already running, so this changes nothing: the start before it made 2 and the frame makes 3.
    // If it counted as well, there would be 4.
    actor->StartRoutine(routine);
    Step();
    EXPECT_EQ(actor->steps, 3);
    EXPECT_FALSE(actor->done);
}

TEST_F(Routines, AChildThatThrowsDoesNotHangItsParent)
{
    LogCapture::AllowException("broken");
    EXPECT_EQ(FramesUntilFinished(actor->Then(Throw())), 1);
    EXPECT_TRUE(log.Has("broken"));
}

namespace {

Task<int> Doubled(Task<int> number)
{
    const int value = co_await number;
    if (value < 0)
        throw std::runtime_error("negative");
    co_return value * 2;
}

Task<int> After(Wait wait, int value)
{
    co_await wait;
    co_return value;
}

} // namespace

TEST_F(Routines, TasksStartEagerlyAndContinueAtOnce)
{
    TaskSource<int> source;
    const Task<int> chained = Doubled(Doubled(source.GetTask()));
    EXPECT_THROW(chained.Result(), std::logic_error);
    source.Finish(3);
    // Has no effect, as the first value stands: 3 * 2 * 2 = 12.
    source.Finish(4);
    EXPECT_EQ(chained.Result(), 12);
    EXPECT_EQ(Doubled(chained).Result(), 24);

    const Task<int> late = Doubled(After(Until([] { return Clock::Frame() >= 3; }), 5));
    Step(3);
    EXPECT_EQ(late.Result(), 10);
}

TEST_F(Routines, ATasksExceptionReachesItsWaiterOrElseTheLog)
{
    LogCapture::AllowException("negative");
    // The wait is over at once, so the exception passes through both tasks to Result and is not
    // logged.
    EXPECT_THROW(Doubled(Doubled(After(Until([] { return true; }), -1))).Result(), std::runtime_error);
    EXPECT_FALSE(log.Has("negative"));
    // Nothing waits for this task, so its exception goes to the log.
    Doubled(After(NextFrame(), -1));
    Doubled(TaskSource<int>().GetTask()); // never finishes: quitting must free it
    Step();
    EXPECT_EQ(log.Count("negative"), 1);
}
