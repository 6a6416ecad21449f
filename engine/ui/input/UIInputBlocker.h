#pragma once

#include "engine/lifecycle/flow/ObjectKey.h"
#include "platform/ui/EventSystem.h"

namespace BrellowEngine {

/// Switches the UI's input off for as long as anyone asks for that.
class UIInputBlocker {
public:
    static constexpr std::string_view LOG_TAG = "[UIInputBlocker] ";

    static void RequestInputBlocked(bool wantBlocked, const ObjectKey& requester, int priority = 0);
    static bool _pIsInputBlocked() { return static_cast<bool>(_blockedEventSystem); }

private:
    static void SetInputBlocked(bool wantBlocked);

    inline static Handle<EventSystem> _blockedEventSystem;
};

} // namespace BrellowEngine
