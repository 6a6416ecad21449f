#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/FileDescriptor.h"

namespace BrellowEngine {

/// Copies the log into a file in the data folder, which it starts afresh. Messages reach the file once a frame, and
/// at once after an exception. A file error ends the capture, never the game.
class DebugLogSerializer : public Component {
public:
    static constexpr std::string_view FILE_NAME = "log.txt";
    static constexpr std::string_view NEW_LINE = "\r\n";
    /// What a run may write, far more than a day of play leaves: past it, one line says that the rest is left out, and
    /// only the end of the capture follows.
    static constexpr size_t MAX_BYTES = 8 << 20;

    /// Of a stack trace only the second line is kept: the caller of the log.
    void OnLog(std::string_view message, std::string_view stacktrace, Log::Kind type);

    inline static std::string _sLogFilePath;

private:
    void Created() override;
    void LateTick() override { Flush(); }
    void AppFocused(bool focused) override;
    void AppQuitting() override { FinaliseLog("AppQuitting"); }
    void Destroyed() override { FinaliseLog("Destroyed"); }

    void WriteToLogFile(std::string_view newMessage, std::string_view stackTrace = {});
    void AppendEntry(std::string_view message, std::string_view stackTrace = {});
    static size_t EntryBytes(std::string_view message, std::string_view stackTrace);
    void Flush();
    void FinaliseLog(std::string_view endOfFile);
    void Abandon(const std::exception& error);

    std::optional<FileDescriptor> _logFileStream;
    std::string _unwritten;
    /// Written or about to be, in this run.
    size_t _bytes = 0;
    bool _isFull = false;
};

} // namespace BrellowEngine
