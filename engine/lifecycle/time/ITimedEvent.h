#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// The owner of a count-down that runs in real time, also while the app is closed. Most owners give only the id.
class ITimedEvent {
public:
    virtual std::string _pTimedEventId() const = 0;

    /// `duration` is in seconds.
    virtual void StartTimedEvent(const ITimedEvent* timedEvent, double duration);
    virtual void RegisterTimedEvent(const ITimedEvent* timedEvent, Callback<> onComplete);
    virtual void UnRegisterTimedEvent(const ITimedEvent* timedEvent);

protected:
    ~ITimedEvent() = default;
};

} // namespace BrellowEngine
