#include "platform/base/LogEscapes.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <array>
#include <span>

namespace Platform::Log {
namespace {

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

/// The combining marks (category M, as of Unicode 14, with the unassigned gaps between two ranges taken in). A letter
/// of real text carries one or two of them, in some scripts a few; a long run of them piles up over the lines above
/// and below, and hides them. In order.
constexpr CodePoints Marks[] = {
    {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x05BF, 0x05BF},   {0x05C1, 0x05C2},
    {0x05C4, 0x05C5},   {0x05C7, 0x05C7},   {0x0610, 0x061A},   {0x064B, 0x065F},   {0x0670, 0x0670},
    {0x06D6, 0x06DC},   {0x06DF, 0x06E4},   {0x06E7, 0x06E8},   {0x06EA, 0x06ED},   {0x0711, 0x0711},
    {0x0730, 0x074A},   {0x07A6, 0x07B0},   {0x07EB, 0x07F3},   {0x07FD, 0x07FD},   {0x0816, 0x0819},
    {0x081B, 0x0823},   {0x0825, 0x0827},   {0x0829, 0x082D},   {0x0859, 0x085B},   {0x0898, 0x089F},
    {0x08CA, 0x08E1},   {0x08E3, 0x0903},   {0x093A, 0x093C},   {0x093E, 0x094F},   {0x0951, 0x0957},
    {0x0962, 0x0963},   {0x0981, 0x0983},   {0x09BC, 0x09BC},   {0x09BE, 0x09CD},   {0x09D7, 0x09D7},
    {0x09E2, 0x09E3},   {0x09FE, 0x0A03},   {0x0A3C, 0x0A51},   {0x0A70, 0x0A71},   {0x0A75, 0x0A75},
    {0x0A81, 0x0A83},   {0x0ABC, 0x0ABC},   {0x0ABE, 0x0ACD},   {0x0AE2, 0x0AE3},   {0x0AFA, 0x0B03},
    {0x0B3C, 0x0B3C},   {0x0B3E, 0x0B57},   {0x0B62, 0x0B63},   {0x0B82, 0x0B82},   {0x0BBE, 0x0BCD},
    {0x0BD7, 0x0BD7},   {0x0C00, 0x0C04},   {0x0C3C, 0x0C3C},   {0x0C3E, 0x0C56},   {0x0C62, 0x0C63},
    {0x0C81, 0x0C83},   {0x0CBC, 0x0CBC},   {0x0CBE, 0x0CD6},   {0x0CE2, 0x0CE3},   {0x0D00, 0x0D03},
    {0x0D3B, 0x0D3C},   {0x0D3E, 0x0D4D},   {0x0D57, 0x0D57},   {0x0D62, 0x0D63},   {0x0D81, 0x0D83},
    {0x0DCA, 0x0DDF},   {0x0DF2, 0x0DF3},   {0x0E31, 0x0E31},   {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E},
    {0x0EB1, 0x0EB1},   {0x0EB4, 0x0EBC},   {0x0EC8, 0x0ECD},   {0x0F18, 0x0F19},   {0x0F35, 0x0F35},
    {0x0F37, 0x0F37},   {0x0F39, 0x0F39},   {0x0F3E, 0x0F3F},   {0x0F71, 0x0F84},   {0x0F86, 0x0F87},
    {0x0F8D, 0x0FBC},   {0x0FC6, 0x0FC6},   {0x102B, 0x103E},   {0x1056, 0x1059},   {0x105E, 0x1060},
    {0x1062, 0x1064},   {0x1067, 0x106D},   {0x1071, 0x1074},   {0x1082, 0x108D},   {0x108F, 0x108F},
    {0x109A, 0x109D},   {0x135D, 0x135F},   {0x1712, 0x1715},   {0x1732, 0x1734},   {0x1752, 0x1753},
    {0x1772, 0x1773},   {0x17B4, 0x17D3},   {0x17DD, 0x17DD},   {0x180B, 0x180D},   {0x180F, 0x180F},
    {0x1885, 0x1886},   {0x18A9, 0x18A9},   {0x1920, 0x193B},   {0x1A17, 0x1A1B},   {0x1A55, 0x1A7F},
    {0x1AB0, 0x1B04},   {0x1B34, 0x1B44},   {0x1B6B, 0x1B73},   {0x1B80, 0x1B82},   {0x1BA1, 0x1BAD},
    {0x1BE6, 0x1BF3},   {0x1C24, 0x1C37},   {0x1CD0, 0x1CD2},   {0x1CD4, 0x1CE8},   {0x1CED, 0x1CED},
    {0x1CF4, 0x1CF4},   {0x1CF7, 0x1CF9},   {0x1DC0, 0x1DFF},   {0x20D0, 0x20F0},   {0x2CEF, 0x2CF1},
    {0x2D7F, 0x2D7F},   {0x2DE0, 0x2DFF},   {0x302A, 0x302F},   {0x3099, 0x309A},   {0xA66F, 0xA672},
    {0xA674, 0xA67D},   {0xA69E, 0xA69F},   {0xA6F0, 0xA6F1},   {0xA802, 0xA802},   {0xA806, 0xA806},
    {0xA80B, 0xA80B},   {0xA823, 0xA827},   {0xA82C, 0xA82C},   {0xA880, 0xA881},   {0xA8B4, 0xA8C5},
    {0xA8E0, 0xA8F1},   {0xA8FF, 0xA8FF},   {0xA926, 0xA92D},   {0xA947, 0xA953},   {0xA980, 0xA983},
    {0xA9B3, 0xA9C0},   {0xA9E5, 0xA9E5},   {0xAA29, 0xAA36},   {0xAA43, 0xAA43},   {0xAA4C, 0xAA4D},
    {0xAA7B, 0xAA7D},   {0xAAB0, 0xAAB0},   {0xAAB2, 0xAAB4},   {0xAAB7, 0xAAB8},   {0xAABE, 0xAABF},
    {0xAAC1, 0xAAC1},   {0xAAEB, 0xAAEF},   {0xAAF5, 0xAAF6},   {0xABE3, 0xABEA},   {0xABEC, 0xABED},
    {0xFB1E, 0xFB1E},   {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F},   {0x101FD, 0x101FD}, {0x102E0, 0x102E0},
    {0x10376, 0x1037A}, {0x10A01, 0x10A0F}, {0x10A38, 0x10A3F}, {0x10AE5, 0x10AE6}, {0x10D24, 0x10D27},
    {0x10EAB, 0x10EAC}, {0x10F46, 0x10F50}, {0x10F82, 0x10F85}, {0x11000, 0x11002}, {0x11038, 0x11046},
    {0x11070, 0x11070}, {0x11073, 0x11074}, {0x1107F, 0x11082}, {0x110B0, 0x110BA}, {0x110C2, 0x110C2},
    {0x11100, 0x11102}, {0x11127, 0x11134}, {0x11145, 0x11146}, {0x11173, 0x11173}, {0x11180, 0x11182},
    {0x111B3, 0x111C0}, {0x111C9, 0x111CC}, {0x111CE, 0x111CF}, {0x1122C, 0x11237}, {0x1123E, 0x1123E},
    {0x112DF, 0x112EA}, {0x11300, 0x11303}, {0x1133B, 0x1133C}, {0x1133E, 0x1134D}, {0x11357, 0x11357},
    {0x11362, 0x11374}, {0x11435, 0x11446}, {0x1145E, 0x1145E}, {0x114B0, 0x114C3}, {0x115AF, 0x115C0},
    {0x115DC, 0x115DD}, {0x11630, 0x11640}, {0x116AB, 0x116B7}, {0x1171D, 0x1172B}, {0x1182C, 0x1183A},
    {0x11930, 0x1193E}, {0x11940, 0x11940}, {0x11942, 0x11943}, {0x119D1, 0x119E0}, {0x119E4, 0x119E4},
    {0x11A01, 0x11A0A}, {0x11A33, 0x11A39}, {0x11A3B, 0x11A3E}, {0x11A47, 0x11A47}, {0x11A51, 0x11A5B},
    {0x11A8A, 0x11A99}, {0x11C2F, 0x11C3F}, {0x11C92, 0x11CB6}, {0x11D31, 0x11D45}, {0x11D47, 0x11D47},
    {0x11D8A, 0x11D97}, {0x11EF3, 0x11EF6}, {0x16AF0, 0x16AF4}, {0x16B30, 0x16B36}, {0x16F4F, 0x16F4F},
    {0x16F51, 0x16F92}, {0x16FE4, 0x16FF1}, {0x1BC9D, 0x1BC9E}, {0x1CF00, 0x1CF46}, {0x1D165, 0x1D169},
    {0x1D16D, 0x1D172}, {0x1D17B, 0x1D182}, {0x1D185, 0x1D18B}, {0x1D1AA, 0x1D1AD}, {0x1D242, 0x1D244},
    {0x1DA00, 0x1DA36}, {0x1DA3B, 0x1DA6C}, {0x1DA75, 0x1DA75}, {0x1DA84, 0x1DA84}, {0x1DA9B, 0x1DAAF},
    {0x1E000, 0x1E02A}, {0x1E130, 0x1E136}, {0x1E2AE, 0x1E2AE}, {0x1E2EC, 0x1E2EF}, {0x1E8D0, 0x1E8D6},
    {0x1E944, 0x1E94A}, {0xE0100, 0xE01EF}};

/// More marks than this in a row, on one letter or on none, are written as escapes, all of them.
constexpr size_t MostMarksInARow = 4;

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

bool IsMark(char32_t point)
{
    const auto range = std::ranges::lower_bound(Marks, point, {}, &CodePoints::last);
    return range != std::end(Marks) && range->first <= point;
}

/// How many combining marks begin `text`, up to `most`.
size_t MarksAtFront(std::string_view text, size_t most)
{
    // No byte below the lead byte of U+0300, the first mark, begins a mark, and most bytes of a line are such.
    constexpr unsigned char leastLead = LeadByteOf(Marks[0].first);
    size_t count = 0;
    while (count < most && !text.empty() && static_cast<unsigned char>(text.front()) >= leastLead) {
        const std::string_view sequence = text.substr(0, SequenceLength(text));
        if (sequence.empty() || !IsWellFormed(sequence) || !IsMark(CodePoint(sequence)))
            break;
        text.remove_prefix(sequence.size());
        ++count;
    }
    return count;
}

/// Goes along a text with the one who writes it, and tells which marks belong to a run longer than `MostMarksInARow`.
/// It looks no further ahead than that, however long the run.
class MarkRuns {
public:
    /// For the code point, or the byte, at the front of `text`. Told of each in turn.
    bool IsInALongRun(std::string_view text)
    {
        if (_shortRunLeft > 0) {
            --_shortRunLeft;
            return false;
        }
        if (_isInALongRun && MarksAtFront(text, 1) == 1)
            return true;
        const size_t marks = MarksAtFront(text, MostMarksInARow + 1);
        _isInALongRun = marks > MostMarksInARow;
        _shortRunLeft = _isInALongRun || marks == 0 ? 0 : marks - 1;
        return _isInALongRun;
    }

private:
    /// The marks of a run found short that are still to come.
    size_t _shortRunLeft = 0;
    bool _isInALongRun = false;
};

/// The bytes that begin a code point of `Unwritten` or a mark: a text without any of them needs no escape.
constexpr std::array<bool, 256> EscapedLeads = [] {
    std::array<bool, 256> leads{};
    for (const auto& table : {std::span<const CodePoints>(Unwritten), std::span<const CodePoints>(Marks)})
        for (const auto [first, last] : table)
            for (char32_t point = first; point <= last; ++point)
                leads[LeadByteOf(point)] = true;
    return leads;
}();

/// The visible escape of one UTF-8 sequence, or the sequence itself where it needs none.
std::string EscapedSequence(std::string_view sequence, bool isInALongRunOfMarks)
{
    const char32_t point = CodePoint(sequence);
    switch (point) {
    case '\\': return "\\\\";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
    }
    if (!isInALongRunOfMarks && !NeedsEscape(point))
        return std::string(sequence);
    const auto value = static_cast<uint32_t>(point);
    if (value < 0x80)
        return fmt::format("\\x{:02X}", value);
    return value <= 0xFFFF ? fmt::format("\\u{:04X}", value) : fmt::format("\\U{:08X}", value);
}

} // namespace

std::optional<std::string> Escaped(std::string_view text)
{
    const auto mayHold = [](char unit) {
        return unit != '\n' && unit != '\t' && EscapedLeads[static_cast<unsigned char>(unit)];
    };
    if (std::ranges::none_of(text, mayHold))
        return std::nullopt;
    std::string safe;
    safe.reserve(text.size());
    bool escaped = false;
    MarkRuns marks;
    while (!text.empty()) {
        const size_t length = SequenceLength(text);
        const std::string_view sequence = text.substr(0, std::max<size_t>(length, 1));
        const bool isInALongRun = marks.IsInALongRun(text);
        const bool kept =
            length == 0 || sequence == "\n" || sequence == "\t" || (!isInALongRun && !NeedsEscape(CodePoint(sequence)));
        safe += kept ? std::string(sequence) : EscapedSequence(sequence, isInALongRun);
        escaped |= !kept;
        text.remove_prefix(sequence.size());
    }
    return escaped ? std::optional(std::move(safe)) : std::nullopt;
}

std::string Outside(std::string_view text, size_t mostBytes)
{
    std::string safe;
    std::string_view rest = text;
    MarkRuns marks;
    while (!rest.empty()) {
        size_t length = SequenceLength(rest);
        if (length && !IsWellFormed(rest.substr(0, length)))
            length = 0;
        const bool isInALongRun = marks.IsInALongRun(rest);
        std::string piece = length ? EscapedSequence(rest.substr(0, length), isInALongRun)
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

} // namespace Platform::Log
