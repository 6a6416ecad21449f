#include "platform/base/Log.h"

#include "platform/base/Event.h"
#include "platform/base/TypeName.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace Platform::Log {
namespace {

bool enabled = true;
bool raising = false;
Terminal terminal = Terminal::Warnings;

/// The length of the UTF-8 sequence at the front of `text`, or 0 where it is not one.
size_t SequenceLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    size_t length = 0;
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xC2 && lead < 0xE0)
        length = 2;
    else if (lead >= 0xE0 && lead < 0xF0)
        length = 3;
    else if (lead >= 0xF0 && lead < 0xF5)
        length = 4;
    if (length == 0 || length > text.size())
        return 0;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0;
    return length;
}

char32_t CodePoint(std::string_view sequence)
{
    if (sequence.size() == 1)
        return static_cast<unsigned char>(sequence[0]);
    char32_t point = static_cast<unsigned char>(sequence[0]) & (0x7F >> sequence.size());
    for (const char unit : sequence.substr(1))
        point = point << 6 | (static_cast<unsigned char>(unit) & 0x3F);
    return point;
}

/// Whether a sequence that `SequenceLength` found is UTF-8 indeed: the shortest form of its code point, and that a
/// scalar value, so no surrogate and nothing past U+10FFFF.
bool IsWellFormed(std::string_view sequence)
{
    constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const char32_t point = CodePoint(sequence);
    return point >= least[sequence.size()] && (point < 0xD800 || point > 0xDFFF) && point <= 0x10FFFF;
}

struct CodePoints {
    char32_t first;
    char32_t last;
};

/// What the log never writes as it came. The controls move the cursor, start a line or begin a terminal's command.
/// U+2028 and U+2029, the line and paragraph separators (categories Zl and Zp), begin a line in many an editor and
/// viewer as a line break does. The rest are Unicode's format characters (category Cf, as of Unicode 15): invisible,
/// yet they turn the direction of the text that follows, join or hide what stands beside them, so a terminal could
/// show a line otherwise than it reads, and a refused reward as a paid one. In order.
constexpr CodePoints Unwritten[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x2028, 0x2029},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

/// A code point that is written as an escape.
bool NeedsEscape(char32_t point)
{
    return std::ranges::any_of(Unwritten,
                               [point](CodePoints range) { return range.first <= point && point <= range.last; });
}

constexpr unsigned char LeadByteOf(char32_t point)
{
    if (point < 0x80)
        return static_cast<unsigned char>(point);
    if (point < 0x800)
        return static_cast<unsigned char>(0xC0 | point >> 6);
    if (point < 0x10000)
        return static_cast<unsigned char>(0xE0 | point >> 12);
    return static_cast<unsigned char>(0xF0 | point >> 18);
}

/// The bytes that begin a code point of `Unwritten`: a text without any of them needs no escape.
constexpr std::array<bool, 256> UnwrittenLeads = [] {
    std::array<bool, 256> leads{};
    for (const auto [first, last] : Unwritten)
        for (char32_t point = first; point <= last; ++point)
            leads[LeadByteOf(point)] = true;
    return leads;
}();

/// The visible escape of one UTF-8 sequence, or the sequence itself where it needs none.
std::string Escaped(std::string_view sequence)
{
    const char32_t point = CodePoint(sequence);
    switch (point) {
    case '\\': return "\\\\";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
    }
    if (!NeedsEscape(point))
        return std::string(sequence);
    const auto value = static_cast<uint32_t>(point);
    if (value < 0x80)
        return fmt::format("\\x{:02X}", value);
    return value <= 0xFFFF ? fmt::format("\\u{:04X}", value) : fmt::format("\\U{:08X}", value);
}

/// The game's own texts keep their line breaks and tabs; any other control or format character that reached one, say
/// through an exception that quotes a reply, is written as an escape before it reaches a listener or the terminal. None
/// where there is nothing to escape, which is nearly always.
std::optional<std::string> Neutralised(std::string_view text)
{
    const auto mayHold = [](char unit) {
        return unit != '\n' && unit != '\t' && UnwrittenLeads[static_cast<unsigned char>(unit)];
    };
    if (std::ranges::none_of(text, mayHold))
        return std::nullopt;
    std::string safe;
    safe.reserve(text.size());
    bool escaped = false;
    while (!text.empty()) {
        const size_t length = SequenceLength(text);
        const std::string_view sequence = text.substr(0, std::max<size_t>(length, 1));
        const bool kept = length == 0 || sequence == "\n" || sequence == "\t" || !NeedsEscape(CodePoint(sequence));
        safe += kept ? std::string(sequence) : Escaped(sequence);
        escaped |= !kept;
        text.remove_prefix(sequence.size());
    }
    return escaped ? std::optional(std::move(safe)) : std::nullopt;
}

void Print(Kind kind, std::string_view text)
{
    if (terminal == Terminal::Nothing || (terminal == Terminal::Warnings && kind == Kind::Info))
        return;
    const std::string line = fmt::format("[{}] {}\n", NameOf(kind), WithoutColorTags(text));
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void Write(Kind kind, std::string_view text)
{
    if (!enabled && kind != Kind::Exception)
        return;
    const std::optional<std::string> neutralised = Neutralised(text);
    if (neutralised)
        text = *neutralised;
    Print(kind, text);
    if (raising)
        return;
    const Message message{kind, std::string(text)};
    raising = true;
    OnMessage().Raise(message);
    raising = false;
}

Event<const Message&>& OnMessage()
{
    // Never destroyed, so that objects with static storage can log as they come and go.
    static auto& event = *new Event<const Message&>;
    return event;
}

void WriteFormatted(Kind kind, fmt::string_view format, fmt::format_args arguments)
{
    if (enabled)
        Write(kind, fmt::vformat(format, arguments));
}

std::string Outside(std::string_view text, size_t mostBytes)
{
    std::string safe;
    std::string_view rest = text;
    while (!rest.empty()) {
        size_t length = SequenceLength(rest);
        if (length && !IsWellFormed(rest.substr(0, length)))
            length = 0;
        std::string piece = length ? Escaped(rest.substr(0, length))
                                   : fmt::format("\\x{:02X}", static_cast<unsigned char>(rest.front()));
        if (safe.size() + piece.size() > mostBytes)
            break;
        safe += piece;
        rest.remove_prefix(std::max<size_t>(length, 1));
    }
    if (!rest.empty())
        safe += fmt::format("... ({} bytes in all)", text.size());
    return safe;
}

void Exception(const std::exception& exception)
{
    Write(Kind::Exception, fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()));
}

void CurrentException()
{
    if (!std::current_exception())
        return;
    try {
        throw;
    } catch (const std::exception& exception) {
        Exception(exception);
    } catch (...) {
        Write(Kind::Exception, "An exception of an unknown type");
    }
}

bool IsEnabled()
{
    return enabled;
}
void SetEnabled(bool value)
{
    enabled = value;
}
void SetTerminal(Terminal level)
{
    terminal = level;
}

std::string_view NameOf(Kind kind)
{
    constexpr std::string_view names[] = {"Error", "Assert", "Warning", "Info", "Exception"};
    return names[static_cast<int>(kind)];
}

std::string WithoutColorTags(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        const bool isTag = text.starts_with("<color=") || text.starts_with("</color>");
        const size_t tagEnd = isTag ? text.find('>') : text.npos;
        if (tagEnd == text.npos)
            plain += text.front();
        text.remove_prefix(tagEnd == text.npos ? 1 : tagEnd + 1);
    }
    return plain;
}

} // namespace Platform::Log
