#include "engine/lifecycle/flow/JobCounter.h"

namespace BrellowEngine {

JobCounter::JobCounter(Callback<> onEnd) : _onEnd(std::move(onEnd)) {}

JobCounter::JobCounter(Callback<> onBegin, Callback<> onEnd) : _onBegin(std::move(onBegin)), _onEnd(std::move(onEnd)) {}

void JobCounter::BeginJob(Callback<> onEnd)
{
    if (_count == 0) {
        _onNextEnd.clear();
        _onBegin();
    }
    if (onEnd)
        _onNextEnd.push_back(std::move(onEnd));
    ++_count;
}

void JobCounter::EndJob()
{
    if (_count <= 0 || --_count > 0)
        return;

    const Callback<> onEnd = _onEnd;
    for (const Callback<>& once : std::exchange(_onNextEnd, {}))
        once();
    onEnd();
}

} // namespace BrellowEngine
