#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// An event whose source is created by its first subscriber.
class OnDemandEvent : public Event<> {
public:
    explicit OnDemandEvent(void (*ensureSource)()) : _ensureSource(ensureSource) {}

    template <class... Handler>
    void Add(Handler&&... handler)
    {
        _ensureSource();
        Event<>::Add(std::forward<Handler>(handler)...);
    }

    template <class... Handler>
    [[nodiscard]] Subscription Subscribe(Handler&&... handler)
    {
        _ensureSource();
        return Event<>::Subscribe(std::forward<Handler>(handler)...);
    }

private:
    void (*_ensureSource)();
};

} // namespace BrellowEngine
