/*
 * Holds the application's paused, focused and quitting state, and announces each change to
 * components first and to event listeners after. Losing focus, pausing and quitting also flush the
 * store once the listeners have been told, so what they write is included.
 */
#include "platform/scene/Application.h"

#include "platform/base/Clock.h"
#include "platform/scene/Destruction.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Task.h"
#include "platform/storage/Store.h"

#include <atomic>

namespace Platform {
namespace {

bool isPaused = false;
bool isFocused = true;
bool isQuitting = false;
// Atomic, unlike the flags above, so a request may come from another thread. It only records the
// wish; Quit does the work.
std::atomic<bool> isQuitRequested = false;

template <class... Args>
void TellComponents(void (Component::*notice)(Args...), Args... args)
{
    // Each handle is tested just before its own call, as an earlier notice may have destroyed the
    // component.
    for (const Handle<Component>& component : Scenes::FindComponents<Component>())
        if (component)
            Guarded([&] { ((*component).*notice)(args...); });
}

} // namespace

bool Application::IsPaused()
{
    return isPaused;
}

bool Application::IsFocused()
{
    return isFocused;
}

bool Application::IsQuitting()
{
    return isQuitting;
}

void Application::SetFocused(bool focused)
{
    // Before the first frame the call is dropped and the flag stays as it was. After that only a
    // real change is announced, and the flag already holds the new value when listeners run.
    if (Clock::Frame() == 0 || std::exchange(isFocused, focused) == focused)
        return;
    TellComponents(&Component::AppFocused, focused);
    OnFocusChanged.Raise(focused);
    if (!focused)
        Store::Flush();
}

void Application::SetPaused(bool paused)
{
    if (Clock::Frame() == 0 || std::exchange(isPaused, paused) == paused)
        return;
    Clock::SetPaused(paused);
    TellComponents(&Component::AppPaused, paused);
    OnPauseChanged.Raise(paused);
    if (paused)
        Store::Flush();
}

void Application::Suspend()
{
    SetFocused(false);
    SetPaused(true);
}

void Application::Resume()
{
    SetPaused(false);
    SetFocused(true);
}

void Application::RequestQuit()
{
    isQuitRequested = true;
}

bool Application::IsQuitRequested()
{
    return isQuitRequested;
}

void Application::Quit()
{
    // Makes a second call, even one from a quitting notice, do nothing.
    if (std::exchange(isQuitting, true))
        return;
    TellComponents(&Component::AppQuitting);
    OnQuitting.Raise();
    Store::Flush();

    // Tasks go first, while all that their locals refer to is still there.
    TaskFrame::DestroyUnfinished();
    Destruction::DestroyEverything();
    Scheduler::StopAll();
    // Again, for tasks begun while everything was being destroyed.
    TaskFrame::DestroyUnfinished();
    FrameLoop::DropPosted();
    Destruction::EndFrame();
    Store::Flush();
    OnEnded.Raise();
}

} // namespace Platform
