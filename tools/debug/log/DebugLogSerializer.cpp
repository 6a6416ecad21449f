#include "tools/debug/log/DebugLogSerializer.h"

#include "platform/base/Files.h"
#include "platform/base/Text.h"

#include <fcntl.h>

namespace BrellowEngine {

void DebugLogSerializer::Created()
{
    _sLogFilePath = Files::DataFolder() / FILE_NAME;
    Log::Info("[DebugLogSerializer] Log file path: {}", _sLogFilePath);
    Log::OnMessage().Add(this, [this](const Log::Message& message) { OnLog(message.text, {}, message.kind); });
    try {
        std::filesystem::create_directories(Files::DataFolder());
        _logFileStream.emplace(_sLogFilePath, O_WRONLY | O_CREAT | O_TRUNC);
    } catch (const std::filesystem::filesystem_error& error) {
        Abandon(error);
    }
}

void DebugLogSerializer::OnLog(std::string_view message, std::string_view stacktrace, Log::Kind type)
{
    const std::vector<std::string> stackLines = Text::Split(stacktrace, '\n');
    WriteToLogFile(message, stackLines.size() > 1 ? stackLines[1] : "");
    if (type == Log::Kind::Exception) {
        WriteToLogFile("Exception detected! Flushing log file!");
        Flush();
    }
}

void DebugLogSerializer::AppFocused(bool focused)
{
    if (focused)
        return;
    WriteToLogFile("Application was paused!");
    Flush();
}

void DebugLogSerializer::WriteToLogFile(std::string_view newMessage, std::string_view stackTrace)
{
    if (!_logFileStream || _isFull)
        return;
    if (_bytes + EntryBytes(newMessage, stackTrace) <= MAX_BYTES)
        return AppendEntry(newMessage, stackTrace);
    _isFull = true;
    AppendEntry(fmt::format("[DebugLogSerializer] The log has reached {} MiB: the rest of this run is left out.",
                            MAX_BYTES >> 20));
}

void DebugLogSerializer::AppendEntry(std::string_view message, std::string_view stackTrace)
{
    _unwritten.append(message).append(NEW_LINE);
    if (!stackTrace.empty())
        _unwritten.append(stackTrace).append(NEW_LINE);
    _unwritten.append(NEW_LINE);
    _bytes += EntryBytes(message, stackTrace);
}

size_t DebugLogSerializer::EntryBytes(std::string_view message, std::string_view stackTrace)
{
    return message.size() + (stackTrace.empty() ? 0 : stackTrace.size() + NEW_LINE.size()) + 2 * NEW_LINE.size();
}

void DebugLogSerializer::Flush()
{
    if (!_logFileStream || _unwritten.empty())
        return;
    try {
        _logFileStream->Write(_unwritten);
        _unwritten.clear();
    } catch (const std::filesystem::filesystem_error& error) {
        Abandon(error);
    }
}

void DebugLogSerializer::FinaliseLog(std::string_view endOfFile)
{
    if (!_logFileStream)
        return;
    // Even past the limit, so that the file tells a quit from a crash.
    AppendEntry(fmt::format("External Message Handler destroyed [{}]", endOfFile));
    Flush();
    _logFileStream.reset();
}

void DebugLogSerializer::Abandon(const std::exception& error)
{
    _logFileStream.reset();
    _unwritten = {};
    Log::Warning("[DebugLogSerializer] Log capture ended: {}", error.what());
}

} // namespace BrellowEngine
