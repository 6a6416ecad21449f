#include "campaign/client/api/ReadingTurns.h"

#include "platform/scene/FrameLoop.h"

#include <deque>

namespace VantrixOrbiqSDK::ReadingTurns {
namespace {

struct Waiting {
    size_t bytes;
    TaskSource<> turn;
};

struct Turns {
    std::deque<Waiting> waiting;
    int64_t frame = -1;
    size_t bytesRead = 0;
    bool isPosted = false;
};

// Never destroyed, as a reply may arrive while the application closes.
Turns& turns()
{
    static Turns& instance = *new Turns;
    return instance;
}

/// Counts the bytes as read in this frame, if it has room for them.
bool TakeRoomFor(size_t bytes)
{
    Turns& state = turns();
    if (state.frame != Clock::Frame()) {
        state.frame = Clock::Frame();
        state.bytesRead = 0;
    }
    if (state.bytesRead > 0 && state.bytesRead + bytes > FrameBytes)
        return false;
    state.bytesRead += bytes;
    return true;
}

void GiveWaitingTurns();

void GiveWaitingTurnsNextFrame()
{
    if (!std::exchange(turns().isPosted, true))
        FrameLoop::Post(GiveWaitingTurns);
}

void GiveWaitingTurns()
{
    Turns& state = turns();
    state.isPosted = false;
    while (!state.waiting.empty() && TakeRoomFor(state.waiting.front().bytes)) {
        const TaskSource<> turn = std::move(state.waiting.front().turn);
        state.waiting.pop_front();
        // The reply is read inside this call.
        turn.Finish();
    }
    if (!state.waiting.empty())
        GiveWaitingTurnsNextFrame();
}

} // namespace

Task<> Take(size_t bytes)
{
    Turns& state = turns();
    if (state.waiting.empty() && TakeRoomFor(bytes))
        co_return;
    const TaskSource<> turn;
    state.waiting.push_back({bytes, turn});
    GiveWaitingTurnsNextFrame();
    co_await turn.GetTask();
}

} // namespace VantrixOrbiqSDK::ReadingTurns
