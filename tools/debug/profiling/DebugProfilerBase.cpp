#include "tools/debug/profiling/DebugProfilerBase.h"

#include "platform/render/Screen.h"

namespace BrellowEngine {

void DebugProfilerBase::Describe(Type<DebugProfilerBase>& type)
{
    type.Field("_maxSections", &DebugProfilerBase::_maxSections);
    type.Field("_outputRectNorm", &DebugProfilerBase::_outputRectNorm);
}

void DebugProfilerBase::_pIsShowAccumulated(bool value)
{
    if (_profiler)
        _profiler->IsShowAccumulated(value);
}

void DebugProfilerBase::BeginSection(std::string_view label, std::string_view firstSplitLabel)
{
    if (IsMeasuring())
        _profiler->BeginSection(label, firstSplitLabel);
}

void DebugProfilerBase::SplitSection(std::string_view splitLabel)
{
    if (IsMeasuring())
        _profiler->SplitSection(splitLabel);
}

void DebugProfilerBase::EndSection(bool isDumpToConsole)
{
    if (IsMeasuring())
        _profiler->EndSection(isDumpToConsole);
}

void DebugProfilerBase::SetInt(const std::string& data, int value)
{
    if (IsMeasuring())
        _profiler->SetInt(data, value);
}

void DebugProfilerBase::Increment(const std::string& data)
{
    if (IsMeasuring())
        _profiler->Increment(data);
}

void DebugProfilerBase::DrawGui()
{
    _profiler->FinalizeFrame();
    _profiler->RenderGui(
        Rect::FromMinMax(_outputRectNorm.Min() * Screen::Size(), _outputRectNorm.Max() * Screen::Size()));
    _profiler->Reset();
}

} // namespace BrellowEngine
