#pragma once

#include "engine/core/Prelude.h"
#include "engine/lifecycle/pools/ObjectPool.h"
#include "platform/base/OrderedMap.h"
#include "platform/ui/Gui.h"

namespace BrellowEngine {

/// Measures a frame's tree of named sections in real time. A label that is begun again under the same parent adds to
/// its section.
class DebugProfiler {
public:
    /// A section beyond that many is not opened, so its end closes the enclosing one.
    explicit DebugProfiler(int maxSections);

    /// Forgets the tree, and opens the root.
    void Reset();
    /// With a split label, the section is a run of phases, and that is its first.
    void BeginSection(std::string_view label, std::string_view firstSplitLabel = {});
    /// Moves on to the next phase; does nothing outside one.
    void SplitSection(std::string_view splitLabel);
    void EndSection(bool isDumpToConsole = false);
    // Counters of the open section's current pass.
    void SetInt(const std::string& data, int value);
    void Increment(const std::string& data);
    /// Ends the root.
    void FinalizeFrame();

    std::string Dump() const;
    void RenderGui(const Rect& rect, const GuiStyle* style = nullptr) const;

    /// Whether a section shows the sum of its passes, or only the last.
    bool IsShowAccumulated() const { return _isShowAccumulated; }
    void IsShowAccumulated(bool value) { _isShowAccumulated = value; }

private:
    struct Section {
        void Init(std::string_view label, bool isSplit, Section* parent);
        void OnBegin();
        void OnEnd();
        void AddChild(Section* newChild);
        std::string _fullLabel() const { return _parent ? _parent->_fullLabel() + "/" + _label : _label; }

        std::string _label;
        bool _isSplit = false;
        double _startTime = 0;
        double _duration = 0;
        OrderedMap<std::string, int> _intData;
        double _durationAcc = 0;
        int _numIters = 0;
        Section* _parent = nullptr;
        Section* _firstChild = nullptr;
        Section* _nextSibling = nullptr;
    };

    Section* _FindSection(std::string_view label) const;
    Section* _NewSection(std::string_view label, bool isSplit);
    void _BeginSection(std::string_view label, bool isSplit);
    void _EndSection(bool isDumpToConsole);
    void _DumpSection(const Section& section, int depth,
                      const std::function<void(const std::string&)>& fnDumpText) const;
    bool IsInPhase() const { return _currSection && _currSection->_isSplit; }

    bool _isShowAccumulated = true;
    Section* _rootSection = nullptr;
    Section* _currSection = nullptr;
    ObjectPool<Section> _sectionPool;
};

} // namespace BrellowEngine
