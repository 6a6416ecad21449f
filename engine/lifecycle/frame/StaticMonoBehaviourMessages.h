#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// Frames, for class-wide code.
class StaticMonoBehaviourMessages {
public:
    /// The load hook.
    static void Init();

    inline static Event<> _OnUpdate;
    /// Each handler is called once, before `_OnUpdate`. One that is added during that call waits another frame.
    inline static Event<> _OnNextUpdate;

private:
    class Driver;
};

} // namespace BrellowEngine
