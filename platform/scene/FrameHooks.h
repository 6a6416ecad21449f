#pragma once

#include <cstddef>

namespace Platform {

class Component;

/// The lists of components that get `Started` and the per-frame hooks.
class FrameHooks {
public:
    enum EHook : size_t { TICK, LATE_TICK, FIXED_TICK, DRAW_GUI };

    static void OnEnabled(Component& component);
    static void OnDisabled(Component& component);
    /// The component has no use for this hook, now or later.
    static void OptOut(Component& component, EHook hook);

    /// Starts all that wait for it, in creation order, and those that they create.
    static void RunStarted();
    static void Run(EHook hook);
    static bool AnyWants(EHook hook);

private:
    static void List(Component& component);
    static void Unlist(Component& component, size_t hook);
    static void CloseGaps(EHook hook);
};

} // namespace Platform
