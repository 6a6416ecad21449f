#include "tools/debug/profiling/DebugProfiler.h"

#include "engine/core/math/MathHelper.h"
#include "platform/base/Text.h"
#include "platform/render/Screen.h"

namespace BrellowEngine {

namespace {

const GuiStyle& DefaultGuiStyle()
{
    static const GuiStyle _defaultGuiStyle{.fontSize =
                                               std::trunc(MathHelper::Lerp(0.f, 0.f, 1000.f, 20.f, Screen::Size().y))};
    return _defaultGuiStyle;
}

} // namespace

void DebugProfiler::Section::Init(std::string_view label, bool isSplit, Section* parent)
{
    _label = label;
    _isSplit = isSplit;
    _startTime = _duration = _durationAcc = 0;
    _numIters = 0;
    _intData.clear();
    _parent = _firstChild = _nextSibling = nullptr;
    if (parent)
        parent->AddChild(this);
}

void DebugProfiler::Section::OnBegin()
{
    _startTime = Clock::RealTime();
    _duration = 0;
    _intData.clear();
}

void DebugProfiler::Section::OnEnd()
{
    _duration = Clock::RealTime() - _startTime;
    _durationAcc += _duration;
    ++_numIters;
}

void DebugProfiler::Section::AddChild(Section* newChild)
{
    Section** link = &_firstChild;
    while (*link)
        link = &(*link)->_nextSibling;
    *link = newChild;
    newChild->_parent = this;
}

DebugProfiler::DebugProfiler(int maxSections) : _sectionPool(maxSections, [] { return std::make_shared<Section>(); }) {}

void DebugProfiler::Reset()
{
    _sectionPool.FreeAll();
    _rootSection = _currSection = nullptr;
    BeginSection("root");
}

void DebugProfiler::BeginSection(std::string_view label, std::string_view firstSplitLabel)
{
    _BeginSection(label, false);
    if (!firstSplitLabel.empty())
        _BeginSection(firstSplitLabel, true);
}

void DebugProfiler::SplitSection(std::string_view splitLabel)
{
    if (!IsInPhase())
        return;
    _EndSection(false);
    _BeginSection(splitLabel, true);
}

void DebugProfiler::EndSection(bool isDumpToConsole)
{
    if (IsInPhase())
        _EndSection(false);
    if (_currSection)
        _EndSection(isDumpToConsole);
}

void DebugProfiler::SetInt(const std::string& data, int value)
{
    if (_currSection)
        _currSection->_intData[data] = value;
}

void DebugProfiler::Increment(const std::string& data)
{
    if (_currSection)
        ++_currSection->_intData[data];
}

void DebugProfiler::FinalizeFrame()
{
    if (_currSection == _rootSection)
        EndSection();
    else if (_currSection)
        Log::Warning("[DebugProfiler] Finalize error");
}

std::string DebugProfiler::Dump() const
{
    std::string text;
    if (_rootSection)
        _DumpSection(*_rootSection, 0, [&](const std::string& line) { text += line + '\n'; });
    return text;
}

void DebugProfiler::RenderGui(const Rect& rect, const GuiStyle* style) const
{
    Gui::Fill(rect, Color(0, 0, 0, 0.5f));
    Gui::Label(rect, Dump(), style ? *style : DefaultGuiStyle());
}

DebugProfiler::Section* DebugProfiler::_FindSection(std::string_view label) const
{
    Section* child = _currSection ? _currSection->_firstChild : nullptr;
    while (child && child->_label != label)
        child = child->_nextSibling;
    return child;
}

DebugProfiler::Section* DebugProfiler::_NewSection(std::string_view label, bool isSplit)
{
    Section* section = _sectionPool.Allocate().get();
    if (!section)
        return nullptr;
    section->Init(label, isSplit, _currSection);
    if (!_rootSection)
        _rootSection = section;
    return section;
}

void DebugProfiler::_BeginSection(std::string_view label, bool isSplit)
{
    Section* section = _FindSection(label);
    if (!section)
        section = _NewSection(label, isSplit);
    if (!section)
        return;
    section->OnBegin();
    _currSection = section;
}

void DebugProfiler::_EndSection(bool isDumpToConsole)
{
    _currSection->OnEnd();
    if (isDumpToConsole)
        _DumpSection(*_currSection, 0, [](const std::string& line) { Log::Info(line); });
    _currSection = _currSection->_parent;
}

void DebugProfiler::_DumpSection(const Section& section, int depth,
                                 const std::function<void(const std::string&)>& fnDumpText) const
{
    const std::string indent(static_cast<size_t>(2 * depth), ' ');
    const double seconds = _isShowAccumulated ? section._durationAcc : section._duration;
    fnDumpText(indent + section._label + ":" + Text::From(seconds * 1000, "F2") + "ms");
    for (const auto& [name, value] : section._intData)
        fnDumpText(fmt::format("{}  {}:{}", indent, name, value));
    for (const Section* child = section._firstChild; child; child = child->_nextSibling)
        _DumpSection(*child, depth + 1, fnDumpText);
}

} // namespace BrellowEngine
