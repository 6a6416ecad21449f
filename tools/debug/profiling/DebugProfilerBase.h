#pragma once

#include "platform/base/TypeName.h"
#include "tools/debug/profiling/DebugProfiler.h"

namespace BrellowEngine {

/// Owns a profiler. While its object is active it measures, and draws the tree over the screen once a frame.
class DebugProfilerBase : public Component {
public:
    static void Describe(Type<DebugProfilerBase>& type);

    bool _pIsEnabled() const { return Owner().IsActive(); }
    void _pIsEnabled(bool enabled) { Owner().SetActive(enabled); }
    bool _pIsShowAccumulated() const { return _profiler && _profiler->IsShowAccumulated(); }
    void _pIsShowAccumulated(bool value);

    void BeginSection(std::string_view label, std::string_view firstSplitLabel = {});
    void SplitSection(std::string_view splitLabel);
    void EndSection(bool isDumpToConsole = false);
    void SetInt(const std::string& data, int value);
    void Increment(const std::string& data);
    std::string Dump() const { return _profiler ? _profiler->Dump() : ""; }

protected:
    /// Fills an empty slot with a new profiler, switched off.
    template <class T>
    static void EnsureInstance(Handle<T>& instance)
    {
        if (instance)
            return;
        instance = SceneObject::Create(FullTypeName(typeid(T)))->template AddComponent<T>();
        instance->_pIsEnabled(false);
    }

    void Created() override { _profiler.emplace(_maxSections); }
    void Started() override { _profiler->Reset(); }

private:
    void DrawGui() override;
    bool IsMeasuring() const { return _pIsEnabled() && _profiler; }

    int _maxSections = 128;
    /// In fractions of the screen.
    Rect _outputRectNorm{0, 0, 1, 1};
    std::optional<DebugProfiler> _profiler;
};

} // namespace BrellowEngine
