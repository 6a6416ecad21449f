/*
 * Covers four pieces of control flow: a job counter, an event with lasting and one-shot
 * subscribers, a switch ruled by prioritized requests, and an action queue. Most tests let
 * handlers append to a string and compare it, which fixes the order of calls as well as their
 * number. Several handlers change the object that is calling them, by adding, beginning or
 * destroying, because that is where these classes are easiest to break.
 */
#include "engine/lifecycle/flow/ActionQueue.h"
#include "engine/lifecycle/flow/AutoEvent.h"
#include "engine/lifecycle/flow/BooleanStateRequests.h"
#include "engine/lifecycle/flow/JobCounter.h"
#include "tests/support/LogCapture.h"
#include "tools/debug/menu/BrellowDebugMenu.h"

#include <climits>

using namespace BrellowEngine;

namespace {

TEST(JobCounter, ReportsABatchOnceAndLetsItsEndBeginAnother)
{
    std::string calls;
    JobCounter counter([&] { calls += "begin "; }, [&] { calls += "end "; });

    // Ending with no job open must neither call the end handler nor push the count below zero, or
    // the next begin would not open a batch.
    counter.EndJob();
    counter.BeginJob();
    // This one-shot handler starts a new job while the batch is ending. The new batch therefore
    // begins before the lasting end handler of the old one runs, and the counter still has a job
    // afterwards.
    counter.BeginJob([&] {
        calls += "once ";
        counter.BeginJob();
    });
    counter.EndJob();
    EXPECT_EQ(calls, "begin ");

    counter.EndJob();
    EXPECT_EQ(calls, "begin once begin end ");
    EXPECT_TRUE(counter._pHasJobs());

    // Ends the batch begun by the handler. The one-shot is used up, so only end is added.
    counter.EndJob();
    EXPECT_EQ(calls, "begin once begin end end ");
}

TEST(JobCounter, MayBeDestroyedByItsOwnHandlers)
{
    bool hasEnded = false;
    auto counter = std::make_unique<JobCounter>([&] { hasEnded = true; });
    // The one-shot runs first and deletes the counter, yet the lasting end handler must still be
    // called. EndJob therefore cannot read members once handlers have started.
    counter->BeginJob([&] { counter.reset(); });
    counter->EndJob();
    EXPECT_TRUE(hasEnded);
}

TEST(AutoEvent, CallsLastingSubscribersFirstAndOneShotsOnce)
{
    std::string calls;
    AutoEvent<int> event;
    event._pOnNextEvent.Add([&](int value) {
        calls += fmt::format("once{} ", value);
        // Added while value 1 is being delivered, so it must wait for value 2. Calling it at once
        // would let a handler that resubscribes itself loop for ever.
        event._pOnNextEvent.Add([&](int next) { calls += fmt::format("again{} ", next); });
    });
    // Subscribed after the one-shot but still called before it.
    event._pOnEvent.Add([&](int value) { calls += fmt::format("always{} ", value); });

    for (const int value : {1, 2, 3})
        event.OnEvent(value);
    EXPECT_EQ(calls, "always1 once1 always2 again2 always3 ");
}

// The lambdas hold this, so a Switch must stay where it was constructed.
struct Switch {
    explicit Switch(bool defaultState = false, int idFields = BooleanStateRequests::SOURCE)
        : requests([this](bool value) { isOn = value, ++changes; }, [this] { return isOn; }, defaultState, idFields)
    {}

    // Must be declared before requests: the constructor can already call the setter, as the case
    // with no requests and a default of true shows, and a later initializer would overwrite the
    // result.
    bool isOn = false;
    int changes = 0;
    BooleanStateRequests requests;
};

TEST(BooleanStateRequests, TheTopPriorityWinsAndATieGivesTheDefault)
{
    struct Case {
        std::vector<std::pair<int, bool>> requests;
        bool defaultState, expected;
    };
    // Only the highest priority counts, so {1, true} against {1, false} does not matter once 3
    // asks for true. Opposite requests at the top cancel out and leave the default. INT_MIN is too
    // low to win: the request for true changes nothing.
    const Case cases[] = {
        {{}, true, true},
        {{{0, true}, {5, false}}, true, false},
        {{{3, true}, {3, false}}, false, false},
        {{{3, false}, {3, true}}, true, true},
        {{{1, true}, {1, false}, {3, true}, {2, false}}, false, true},
        {{{INT_MIN, true}}, false, false},
    };
    for (const Case& test : cases) {
        Switch state(test.defaultState);
        // The address of each pair serves as its source, which keeps the requests separate. With
        // one shared source each would replace the one before.
        for (const auto& request : test.requests)
            state.requests.RequestState(true, &request, request.first, request.second);
        EXPECT_EQ(state.isOn, test.expected) << &test - cases;

        state.requests.Clear();
        EXPECT_EQ(state.isOn, test.defaultState);
    }
}

TEST(BooleanStateRequests, ASourceHasOneRequestUnlessMoreFieldsIdentifyIt)
{
    LogCapture log;
    const BooleanStateRequests::Context menu("Menu");
    Switch bySource, byPriority(false, BooleanStateRequests::SOURCE | BooleanStateRequests::PRIORITY);
    for (Switch* state : {&bySource, &byPriority}) {
        state->requests.RequestState(true, &menu, 1, true);
        // Identified by source alone, this replaces the request at priority 1. Identified by
        // source and priority, it stands beside it.
        state->requests.RequestState(true, &menu, 2, true);
        state->requests.RequestState(true, nullptr, 9, false);
        state->requests.RequestState(false, "stranger", 2, true);
        // The setter runs only when the result changes. The second request, the one without a
        // source and the withdrawal by a stranger leave it as it was.
        EXPECT_EQ(state->changes, 1);
        // Removes the only request of bySource, whereas byPriority still holds the one at priority
        // 1 and stays on.
        state->requests.RequestState(false, &menu, 2, true);
    }

    EXPECT_FALSE(bySource.isOn);
    EXPECT_TRUE(byPriority.isOn);
    EXPECT_EQ(log.Count("Can not add request with null source!"), 2);
}

TEST(BooleanStateRequests, ARequestCanBeWithdrawnAfterItsSourceIsGone)
{
    Switch state;
    auto source = std::make_unique<Tracked>();
    const Handle<Tracked> handle = source.get();
    state.requests.RequestState(true, source.get(), 0, true);
    source.reset();
    // The handle was taken while the source lived and must still match its request, or the switch
    // would be stuck on.
    state.requests.RequestState(false, handle, 0, true);
    EXPECT_FALSE(state.isOn);
}

TEST(BooleanStateRequests, ItsDebugPageListsAndResetsTheRequests)
{
    Switch state;
    const BooleanStateRequests::Context tutorial("Tutorial");
    state.requests.RequestState(true, &tutorial, 4, true);
    const auto page = state.requests.CreateDebugMenu("Input");
    EXPECT_EQ(page->_pInfoText(), "Current State: True\nDesired State: True\nRequests:\nTutorial: True (4)\n");

    page->Buttons().back()->Press();
    EXPECT_FALSE(state.isOn);
}

// Each action appends its name to ran and the end of all actions appends a dot, so "ab." shows
// order and completion together.
class ActionQueueTest : public testing::Test {
protected:
    using Start = ActionQueue::EActionStart;

    ActionQueueTest()
    {
        queue._pOnActionEnded.Add([this] { ++ended; });
        queue._pOnAllActionsEnded.Add([this] { ran += '.'; });
    }

    int Add(char name, bool isAsync = false, Start start = Start::LAST, ObjectKey group = {})
    {
        // A synchronous action ends when its function returns. An asynchronous one stays running
        // until OnActionComplete is called with the returned id.
        return queue.AddAction([this, name] { ran += name; }, {}, isAsync, {}, group, start);
    }

    LogCapture log;
    ActionQueue queue{"Q"};
    std::string ran;
    int ended = 0;
};

TEST_F(ActionQueueTest, RunsInOrderAndThenForgets)
{
    EXPECT_EQ(queue.AddAction({}), -1);
    const int first = Add('a');
    // Each NEXT goes to the front of the waiting actions, so c ends up before b and b before a.
    // NOW puts d ahead of them all.
    Add('b', false, Start::NEXT);
    Add('c', false, Start::NEXT);
    Add('d', false, Start::NOW);
    queue.DoActions();

    EXPECT_EQ(ran, "dcba.");
    EXPECT_EQ(queue._pTotalCount(), 0);
    // By default actions are kept until all have ended and then removed together, so the old id is
    // no longer known.
    queue.OnActionComplete(first);
    EXPECT_TRUE(log.Has(fmt::format("[ActionQueue:Q] Failed to find action {}", first)));
}

TEST_F(ActionQueueTest, KeepsToItsCountAndTimeLimits)
{
    const int slow = Add('a', true);
    const int waiting = Add('b');
    for (const char name : {'c', 'd', 'e'})
        Add(name);

    queue.DoActions(1);
    // Starts nothing, because a is still running and b has to wait for it.
    queue.DoActions(1);
    EXPECT_EQ(ran, "a");
    queue.OnActionComplete(waiting);
    EXPECT_TRUE(log.Has("Unexpected action state: WAITING"));

    queue.OnActionComplete(slow);
    // The clock is the length of ran, so each action takes one unit. It starts at 1, b brings it
    // to 2 and c to 3, which uses up the limit of 2. The double argument selects the time limit,
    // an int the count.
    queue.DoActions(2.0, [this] { return static_cast<double>(ran.size()); });
    EXPECT_EQ(ran, "abc");
}

TEST_F(ActionQueueTest, EndsOnceWhenTheLastWaitingActionsAreCancelled)
{
    Add('a', false, Start::LAST, "group");
    const int running = Add('b', true);
    Add('c', false, Start::LAST, "group");
    queue.DoActions(2);
    EXPECT_FALSE(queue.IsAllActionsEnded("group"));

    queue.CancelActions("group");
    // The cancelled c counts as ended too, next to a, while b is still running.
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(queue.IsAllActionsEnded("group"));

    queue.OnActionComplete(running);
    // Nothing is left to do, so no second dot may appear.
    queue.DoActions();
    EXPECT_EQ(ran, "ab.");
    EXPECT_EQ(queue._pTotalCount(), 0);
}

TEST_F(ActionQueueTest, KeepsWhatAnAllEndedHandlerAdds)
{
    // The fixture's handler was added earlier and has already written the dot, hence the test for
    // "a.". The new action must survive the clearing of the ended ones and run within the same
    // DoActions.
    queue._pOnAllActionsEnded.Add([this] {
        if (ran == "a.")
            Add('b');
    });
    Add('a');
    queue.DoActions();
    EXPECT_EQ(ran, "a.b.");
}

TEST_F(ActionQueueTest, RemovingEachEndedActionSkipsNone)
{
    queue.SetActionRemovePolicy(ActionQueue::EActionRemovePolicy::ON_ONE_ENDED);
    const int slow = Add('a', true);
    const int cancelled = Add('b');
    Add('c');
    Add('d');
    queue.DoActions(1);
    queue.CancelAction(cancelled);
    queue.OnActionComplete(slow);
    // Both a and b are gone, one completed and one cancelled, and the shift in positions must not
    // make the queue pass over c.
    EXPECT_EQ(queue._pTotalCount(), 2);

    queue.DoActions();
    EXPECT_EQ(ran, "acd.");
    EXPECT_EQ(queue._pTotalCount(), 0);
}

} // namespace
