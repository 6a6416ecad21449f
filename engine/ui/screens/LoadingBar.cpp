/*
 * Counts finished jobs on each tick and gives their share of the bar's jobs: one of four gives
 * 0.25. The finished ones are held in a static list, apart from the bar.
 */
#include "engine/ui/screens/LoadingBar.h"

#include "platform/scene/Scenes.h"

namespace BrellowEngine {

void LoadingBar::Describe(Type<LoadingBar>& type)
{
    type.Field("_initObjs", &LoadingBar::_initObjs);
}

Handle<LoadingBar> LoadingBar::_pInstance()
{
    if (!_instance)
        _instance = Scenes::FindComponent<LoadingBar>();
    return _instance;
}

float LoadingBar::_pProgress()
{
    if (_isComplete)
        return 1;
    const Handle<LoadingBar> bar = _pInstance();
    // Also keeps the division below from having a zero divisor.
    if (!bar || bar->_initObjs.empty())
        return 0;
    return static_cast<float>(_finishedObjs.size()) / static_cast<float>(bar->_initObjs.size());
}

void LoadingBar::Tick()
{
    for (const Handle<InitialisationObject>& job : _initObjs) {
        // A job is counted once, however many ticks find it finished.
        if (job && job->_pIsFinished() && std::ranges::count(_finishedObjs, job) == 0)
            _finishedObjs.push_back(job);
    }
}

} // namespace BrellowEngine
