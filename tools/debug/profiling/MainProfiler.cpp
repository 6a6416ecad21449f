/*
 * Turns frame stage events into sections: the first stage of a group opens one, later stages of
 * the group split it, and a change of group closes it.
 */
#include "tools/debug/profiling/MainProfiler.h"

namespace BrellowEngine {

Handle<MainProfiler> MainProfiler::_pInstance()
{
    EnsureInstance(_instance);
    _instance->Owner().KeepAcrossScenes();
    return _instance;
}

void MainProfiler::Created()
{
    DebugProfilerBase::Created();
    FrameStage::OnBegin.Add(this, &MainProfiler::OnFrameStage);
}

void MainProfiler::Started()
{
    DebugProfilerBase::Started();
    _openGroup = {};
}

void MainProfiler::OnFrameStage(const FrameStage& stage)
{
    if (stage.group == _openGroup) {
        SplitSection(stage.name);
        return;
    }
    if (!_openGroup.empty())
        EndSection();
    // While measuring is off this stays empty, so no section opens.
    _openGroup = _pIsEnabled() ? stage.group : "";
    if (!_openGroup.empty())
        BeginSection(stage.group, stage.name);
}

} // namespace BrellowEngine
