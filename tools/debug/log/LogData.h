#pragma once

#include "engine/core/Prelude.h"
#include "engine/lifecycle/pools/ObjectPool.h"

namespace BrellowEngine {

/// The latest log messages, for a view on screen: a fixed number of lines, of which the oldest is reused.
class LogData {
public:
    class ILine {
    public:
        const std::string& _pFullMessage() const { return _fullMessage; }
        const std::string& _pStackTrace() const { return _stackTrace; }
        Log::Kind _pLogType() const { return _logType; }
        /// The beginning of the message.
        const std::string& _pPartMessage() const { return _partMessage; }

    private:
        friend class LogData;

        std::string _fullMessage;
        std::string _stackTrace;
        Log::Kind _logType = Log::Kind::Info;
        std::string _partMessage;
    };

    class Line : public ILine, public IObjectPoolFFItem<Line> {};

    /// True keeps the line.
    using DLineFilter = std::function<bool(std::string_view message, std::string_view stackTrace, Log::Kind logType)>;

    LogData(int poolSize, int partMessageLength);

    /// Adds the line, unless logging is paused or the filter refuses it.
    void OnLog(std::string_view message, std::string_view stackTrace, Log::Kind logType);
    void AddLine(std::string_view message, std::string_view stackTrace, Log::Kind logType);
    void Reset();

    bool _pIsLoggingPaused() const { return _isLoggingPaused; }
    void _pIsLoggingPaused(bool paused) { _isLoggingPaused = paused; }
    void _pLineFilter(DLineFilter filter) { _lineFilter = std::move(filter); }
    /// Null when there is none.
    const ILine* _pLastLine() const { return _lines.ActiveCount() > 0 ? _lines.ActiveList().back().get() : nullptr; }

    // Oldest first.
    auto begin() const { return _lines.ActiveList().begin(); }
    auto end() const { return _lines.ActiveList().end(); }

    Event<const ILine&> _pOnLineAdded;
    /// The line still holds its old content.
    Event<const ILine&> _pOnLineRemoved;

private:
    ILine* GetNewLine();

    ObjectPoolFF<Line> _lines;
    size_t _partMessageLength;
    bool _isLoggingPaused = false;
    DLineFilter _lineFilter;
};

} // namespace BrellowEngine
