#pragma once

#include "engine/lifecycle/singletons/BrellowMonoSingleton.h"

namespace BrellowEngine {

/// Hosts routines for code that is not a component, or whose routines must outlast a scene.
class CorountineHelper : public BrellowMonoSingleton<CorountineHelper> {
public:
    static Wait _pWaitForQuarterSecond() { return Seconds(0.25); }
    static Wait _pWaitFor04Second() { return Seconds(0.4); }
    static Wait _pWaitForHalfSecond() { return Seconds(0.5); }
    static Wait _pWaitForOneSecond() { return Seconds(1); }
    static Wait _pWaitForFiveSeconds() { return Seconds(5); }

    /// Beginning a routine again leaves one run of it, which goes on from where it stood.
    Routine BeginCoroutine(Routine routine);
    void EndCoroutine(const Routine& routine) { routine.Stop(); }

private:
    std::vector<Routine> _activeCoroutines;
};

} // namespace BrellowEngine
