#include "engine/ui/input/UIInputBlocker.h"

#include "engine/lifecycle/flow/BooleanStateRequests.h"

namespace BrellowEngine {

void UIInputBlocker::RequestInputBlocked(bool wantBlocked, const ObjectKey& requester, int priority)
{
    static BooleanStateRequests _blockRequests(&SetInputBlocked, &_pIsInputBlocked);
    _blockRequests.RequestState(wantBlocked, requester, priority, true);
}

void UIInputBlocker::SetInputBlocked(bool wantBlocked)
{
    const Handle<EventSystem> eventSystem = wantBlocked ? EventSystem::Current() : _blockedEventSystem;
    if (!eventSystem) {
        Log::Error("{}SetInputBlocked: No {} event system", LOG_TAG, wantBlocked ? "current" : "blocked");
        return;
    }
    _blockedEventSystem = wantBlocked ? eventSystem : nullptr;
    eventSystem->SetEnabled(!wantBlocked);
}

} // namespace BrellowEngine
