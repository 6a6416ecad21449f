#include "tools/debug/log/LogData.h"

#include "platform/base/Text.h"

namespace BrellowEngine {

LogData::LogData(int poolSize, int partMessageLength)
    : _lines(poolSize, [] { return std::make_shared<Line>(); }),
      _partMessageLength(static_cast<size_t>(std::max(partMessageLength, 0)))
{}

void LogData::OnLog(std::string_view message, std::string_view stackTrace, Log::Kind logType)
{
    if (!_isLoggingPaused && (!_lineFilter || _lineFilter(message, stackTrace, logType)))
        AddLine(message, stackTrace, logType);
}

void LogData::AddLine(std::string_view message, std::string_view stackTrace, Log::Kind logType)
{
    ILine* line = GetNewLine();
    if (!line)
        return;
    line->_fullMessage = message;
    line->_stackTrace = stackTrace;
    line->_logType = logType;
    line->_partMessage = Text::ToUtf8(Text::ToUtf16(message).substr(0, _partMessageLength));
    _pOnLineAdded.Raise(*line);
}

LogData::ILine* LogData::GetNewLine()
{
    if (const auto unused = _lines.Allocate())
        return unused.get();
    _lines.FreeOldest(1);
    const auto reused = _lines.Allocate();
    if (reused)
        _pOnLineRemoved.Raise(*reused);
    return reused.get();
}

void LogData::Reset()
{
    for (const auto& line : _lines.ActiveObjects())
        _pOnLineRemoved.Raise(*line);
    _lines.FreeAll();
}

} // namespace BrellowEngine
