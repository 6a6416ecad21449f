/*
 * Checks what an Event does when its handlers change it, throw or destroy it during a raise, and
 * that a Callback goes quiet with its owner. Ear keeps a text of what it heard, so order and
 * number of calls can be compared at once.
 */
#include "tests/support/World.h"

using namespace Platform;

namespace {

struct Ear : Tracked {
    void Hear(int number) { heard += std::to_string(number); }
    void Wake() { heard += '!'; }

    std::string heard;
};

} // namespace

TEST(Event, ChangesMadeByAHandlerCountFromTheNextRaise)
{
    Event<int> event;
    Ear first, second;
    event.Add(&first, [&](int number) {
        first.Hear(number);
        event.RemoveAll(&first);
        event.Remove(&second, &Ear::Hear);
        event.Add(&second, &Ear::Wake);
    });
    event.Add(&second, &Ear::Hear);
    // The first raise still reaches second, whose Hear was removed during it; the next raise finds
    // only Wake. That leaves "1" in first and "1!" in second.
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(first.heard + second.heard, "11!");
}

TEST(Event, SkipsOwnersThatHaveDiedAndGoesOnPastAnException)
{
    LogCapture::AllowException("broken");
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Ear>();
    Ear last;
    Subscription token = event->Subscribe([&] { last.Wake(); });
    event->Add([&] {
        doomed.reset();
        event.reset();
        throw std::runtime_error("broken");
    });
    event->Add(doomed.get(), &Ear::Hear);
    event->Add(&last, &Ear::Hear);
    // Ends the Wake subscription before the raise, so no "!" may appear.
    token.reset();
    event->Raise(7);
    EXPECT_EQ(last.heard, "7");
}

TEST(Event, RemovingEndsOneSubscriptionOfThatOwnersMethod)
{
    Event<int> event;
    Ear ear, other;
    for (Ear* each : {&ear, &ear, &other})
        event.Add(each, &Ear::Hear);
    // other already listens with Hear, so this adds nothing and it hears the 1 once.
    event.AddOnce(&other, &Ear::Hear);
    event.Remove(&ear, &Ear::Hear);
    event.Remove(&ear, &Ear::Wake);
    event.Raise(1);
    EXPECT_EQ(ear.heard + other.heard, "11");
}

TEST(Callback, DoesNothingOnceItsOwnerIsGone)
{
    auto ear = std::make_unique<Ear>();
    int calls = 0;
    const Callback<int> callback(ear.get(), [&] { ++calls; });
    callback(1);
    ear.reset();
    callback(2);
    EXPECT_FALSE(callback);
    EXPECT_EQ(calls, 1);
}
