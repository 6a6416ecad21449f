#pragma once

#include "platform/scene/FrameStage.h"
#include "tools/debug/profiling/DebugProfilerBase.h"

namespace BrellowEngine {

/// The profiler that the debug menu switches on. It times the stages of each frame, and any section that code opens
/// hangs under the stage in which it runs.
class MainProfiler : public DebugProfilerBase {
public:
    static Handle<MainProfiler> _pInstance();

protected:
    void Created() override;
    void Started() override;

private:
    void OnFrameStage(const FrameStage& stage);

    inline static Handle<MainProfiler> _instance;

    std::string_view _openGroup;
};

} // namespace BrellowEngine
