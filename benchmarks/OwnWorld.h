#pragma once

#include "platform/scene/Component.h"

/// While it lives, a case of the platform has the frame to itself: the objects that earlier cases kept across scenes,
/// which once the game has booted are its services and screens, have their components switched off. A component
/// that is switched off gets no per-frame hooks and is not drawn, but keeps its routines and handlers, so the game
/// goes on as it was once they are switched on again.
class OwnWorld {
public:
    OwnWorld();
    ~OwnWorld();
    OwnWorld(const OwnWorld&) = delete;
    OwnWorld& operator=(const OwnWorld&) = delete;

private:
    std::vector<Platform::Handle<Platform::Component>> _switchedOff;
};
