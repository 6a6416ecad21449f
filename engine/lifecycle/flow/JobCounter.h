#pragma once

#include "engine/core/Prelude.h"

#include <vector>

namespace BrellowEngine {

/// Counts outstanding asynchronous jobs, and tells its owner when a batch of them begins and ends. Begin a guard job
/// before starting the real ones and end it after them: the end is then reported once, even if some finish at once.
class JobCounter {
public:
    explicit JobCounter(Callback<> onEnd = {});
    JobCounter(Callback<> onBegin, Callback<> onEnd);

    bool _pHasJobs() const { return _count > 0; }

    /// `onEnd` runs once, when the whole batch ends.
    void BeginJob(Callback<> onEnd = {});
    /// An unmatched end is ignored. The handlers may destroy the counter.
    void EndJob();

private:
    int _count = 0;
    Callback<> _onBegin;
    Callback<> _onEnd;
    std::vector<Callback<>> _onNextEnd;
};

} // namespace BrellowEngine
