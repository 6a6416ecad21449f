/*
 * Stops a routine that is already listed before starting it again, and drops finished ones only
 * when another begins.
 */
#include "engine/lifecycle/frame/CorountineHelper.h"

namespace BrellowEngine {

Routine CorountineHelper::BeginCoroutine(Routine routine)
{
    if (std::erase(_activeCoroutines, routine) > 0)
        routine.Stop();
    std::erase_if(_activeCoroutines, [](const Routine& other) { return !other.IsRunning(); });

    _activeCoroutines.push_back(routine);
    return StartRoutine(std::move(routine));
}

} // namespace BrellowEngine
