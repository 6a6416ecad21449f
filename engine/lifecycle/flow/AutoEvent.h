#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// An event with lasting subscribers, and one-shot ones that hear only its next raising.
template <class... Args>
class AutoEvent {
public:
    /// A one-shot subscriber that subscribes again hears the following raising, not this one.
    void OnEvent(Args... args)
    {
        _pOnEvent.Raise(args...);
        std::exchange(_pOnNextEvent, {}).Raise(args...);
    }

    Event<Args...> _pOnEvent;
    Event<Args...> _pOnNextEvent;
};

} // namespace BrellowEngine
