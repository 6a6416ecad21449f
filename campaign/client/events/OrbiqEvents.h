#pragma once

#include "campaign/client/events/OrbiqEvent.h"

namespace VantrixOrbiqSDK {

enum class OrbiqEventsLogFlags { None = 0, AddFramework = 1, RemoveFramework = 2, SendEvent = 4, Everything = 7 };

class IOrbiqEventFramework {
public:
    virtual ~IOrbiqEventFramework() = default;
    virtual void SendEvent(const OrbiqEvent& e) = 0;
};

/// Hands the SDK's events to whichever frameworks are plugged in. The game plugs in none.
class OrbiqEvents {
public:
    static constexpr char EmptyContextString[] = "<Empty>";
    inline static auto LogFlags = OrbiqEventsLogFlags::None;

    static void AddFramework(std::shared_ptr<IOrbiqEventFramework> framework);
    static void RemoveFramework(const std::shared_ptr<IOrbiqEventFramework>& framework);

    /// Adds the open popups as its context, unless it has one. A framework's exception reaches the sender.
    static void SendEvent(OrbiqEvent e);

private:
    inline static std::vector<std::shared_ptr<IOrbiqEventFramework>> Frameworks;
};

} // namespace VantrixOrbiqSDK
