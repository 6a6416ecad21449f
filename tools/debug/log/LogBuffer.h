#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// Keeps the latest log entries in one ring of 16-bit units, dropping the oldest to make room. An entry is its kind,
/// its length in two units, and its text; an end mark follows the last.
class LogBuffer {
public:
    /// The value is the power of two of the ring's size.
    enum class EBufferSize {
        // clang-format off
        ZERO = 0, TEST = 5,
        _1K = 10, _2K, _4K, _8K, _16K, _32K, _64K, _128K, _256K, _512K,
        _1M, _2M, _4M, _8M, _16M, _32M, _64M, _128M, _256M, _512M,
        // clang-format on
    };

    using OnEntry = std::function<void(const std::string&)>;

    static constexpr char16_t LOG_TYPE_NULL = 'N';
    static constexpr char16_t LOG_TYPE_MESSAGE = 'M';
    static constexpr char16_t LOG_TYPE_WARNING = 'W';
    static constexpr char16_t LOG_TYPE_ERROR = 'E';
    static constexpr const char* TIME_STAMP_BEGIN = "@";
    static constexpr const char* TIME_STAMP_END = ": ";

    explicit LogBuffer(EBufferSize bufferSize, bool isShowTimeStamp = false);
    static size_t GetBufferSizeInChars(EBufferSize bufferSize)
    {
        return size_t{1} << (static_cast<int>(bufferSize) & 31);
    }

    void Log(std::string_view message, Handle<Object> /*context*/ = {}) { LogInternal(LOG_TYPE_MESSAGE, message); }
    void LogWarning(std::string_view message, Handle<Object> /*context*/ = {})
    {
        LogInternal(LOG_TYPE_WARNING, message);
    }
    void LogError(std::string_view message, Handle<Object> /*context*/ = {}) { LogInternal(LOG_TYPE_ERROR, message); }
    void Clear();

    /// Oldest first. Any of the three may be empty.
    void ForEachEntry(const OnEntry& onMessage, const OnEntry& onWarning, const OnEntry& onError) const;
    void DumpToPlatformLog(const std::string& logPrefix = {}, bool isClearLog = true);
    std::string ToString() const;
    /// The entries dropped since the last clear.
    int DropCount() const { return _dropCount; }

private:
    void LogInternal(char16_t logType, std::string_view message);
    void EnsureSpace(size_t pos, size_t len);
    void FixPointers();

    // Each returns the position after what it wrote or read.
    size_t WriteEntry(size_t pos, char16_t logType, std::u16string_view text);
    size_t ReadEntry(size_t pos, char16_t& logType, std::u16string& fullMessage) const;
    /// Skips the entry.
    size_t ReadEntry(size_t pos) const;
    size_t WriteChar(size_t pos, char16_t value);
    size_t WriteInt(size_t pos, size_t value);
    size_t WriteString(size_t pos, std::u16string_view text);
    size_t ReadChar(size_t pos, char16_t& value) const;
    size_t ReadInt(size_t pos, size_t& value) const;
    size_t ReadString(size_t pos, size_t length, std::u16string& text) const;

    std::u16string _buffer;
    size_t _idxModMask;
    bool _isShowTimeStamp;
    size_t _firstEntryPos = 0;
    /// Never below the first, so it may lie beyond the buffer's end.
    size_t _nextEntryPos = 0;
    int _dropCount = 0;
};

} // namespace BrellowEngine
