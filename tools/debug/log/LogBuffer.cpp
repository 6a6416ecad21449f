#include "tools/debug/log/LogBuffer.h"

#include "platform/base/Text.h"

namespace BrellowEngine {

namespace {

/// The kind and the length before a text, and the end mark after it.
constexpr size_t UNITS_AROUND_TEXT = 4;

} // namespace

LogBuffer::LogBuffer(EBufferSize bufferSize, bool isShowTimeStamp)
    : _buffer(GetBufferSizeInChars(bufferSize), LOG_TYPE_NULL),
      _idxModMask(_buffer.size() - 1),
      _isShowTimeStamp(isShowTimeStamp)
{}

void LogBuffer::Clear()
{
    _firstEntryPos = _nextEntryPos = 0;
    _dropCount = 0;
    WriteChar(0, LOG_TYPE_NULL);
}

void LogBuffer::ForEachEntry(const OnEntry& onMessage, const OnEntry& onWarning, const OnEntry& onError) const
{
    // Read out first, since a callback may log into this ring.
    std::vector<std::pair<char16_t, std::u16string>> entries;
    for (size_t pos = _firstEntryPos; pos < _nextEntryPos;) {
        auto& [logType, text] = entries.emplace_back();
        pos = ReadEntry(pos, logType, text);
    }
    for (const auto& [logType, text] : entries) {
        const OnEntry& onEntry = logType == LOG_TYPE_MESSAGE   ? onMessage
                                 : logType == LOG_TYPE_WARNING ? onWarning
                                                               : onError;
        if (onEntry)
            onEntry(Text::ToUtf8(text));
    }
}

void LogBuffer::DumpToPlatformLog(const std::string& logPrefix, bool isClearLog)
{
    const auto as = [&](Log::Kind kind) {
        return [&logPrefix, kind](const std::string& text) { Log::Write(kind, logPrefix + text); };
    };
    ForEachEntry(as(Log::Kind::Info), as(Log::Kind::Warning), as(Log::Kind::Error));
    if (isClearLog)
        Clear();
}

std::string LogBuffer::ToString() const
{
    std::string lines;
    const auto after = [&](const char* prefix) {
        return [&lines, prefix](const std::string& text) { lines += prefix + text + '\n'; };
    };
    ForEachEntry(after(""), after("WARN: "), after("ERROR: "));
    return lines;
}

void LogBuffer::LogInternal(char16_t logType, std::string_view message)
{
    const std::string timeStamp =
        _isShowTimeStamp ? TIME_STAMP_BEGIN + Text::From(static_cast<float>(Clock::RealTime())) + TIME_STAMP_END : "";
    const std::u16string text = Text::ToUtf16(timeStamp) + Text::ToUtf16(message);
    if (text.size() + UNITS_AROUND_TEXT > _buffer.size()) {
        Log::Error("[LogBuffer] message too long");
        return;
    }
    EnsureSpace(_nextEntryPos, text.size() + UNITS_AROUND_TEXT);
    _nextEntryPos = WriteEntry(_nextEntryPos, logType, text);
    WriteChar(_nextEntryPos, LOG_TYPE_NULL);
    FixPointers();
}

void LogBuffer::EnsureSpace(size_t pos, size_t len)
{
    for (; pos + len - _firstEntryPos > _buffer.size(); ++_dropCount)
        _firstEntryPos = ReadEntry(_firstEntryPos);
}

void LogBuffer::FixPointers()
{
    _firstEntryPos &= _idxModMask;
    _nextEntryPos &= _idxModMask;
    if (_nextEntryPos < _firstEntryPos)
        _nextEntryPos += _buffer.size();
}

size_t LogBuffer::WriteEntry(size_t pos, char16_t logType, std::u16string_view text)
{
    pos = WriteChar(pos, logType);
    pos = WriteInt(pos, text.size());
    return WriteString(pos, text);
}

size_t LogBuffer::ReadEntry(size_t pos, char16_t& logType, std::u16string& fullMessage) const
{
    size_t length = 0;
    pos = ReadChar(pos, logType);
    pos = ReadInt(pos, length);
    return ReadString(pos, length, fullMessage);
}

size_t LogBuffer::ReadEntry(size_t pos) const
{
    size_t length = 0;
    pos = ReadInt(pos + 1, length);
    return pos + length;
}

size_t LogBuffer::WriteChar(size_t pos, char16_t value)
{
    _buffer[pos & _idxModMask] = value;
    return pos + 1;
}

size_t LogBuffer::WriteInt(size_t pos, size_t value)
{
    pos = WriteChar(pos, static_cast<char16_t>(value >> 16));
    return WriteChar(pos, static_cast<char16_t>(value));
}

size_t LogBuffer::WriteString(size_t pos, std::u16string_view text)
{
    for (const char16_t unit : text)
        pos = WriteChar(pos, unit);
    return pos;
}

size_t LogBuffer::ReadChar(size_t pos, char16_t& value) const
{
    value = _buffer[pos & _idxModMask];
    return pos + 1;
}

size_t LogBuffer::ReadInt(size_t pos, size_t& value) const
{
    char16_t high = 0, low = 0;
    pos = ReadChar(ReadChar(pos, high), low);
    value = size_t{high} << 16 | low;
    return pos;
}

size_t LogBuffer::ReadString(size_t pos, size_t length, std::u16string& text) const
{
    text.resize(length);
    for (char16_t& unit : text)
        pos = ReadChar(pos, unit);
    return pos;
}

} // namespace BrellowEngine
