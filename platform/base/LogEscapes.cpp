#include "platform/base/LogEscapes.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utf8.h>
#include <utf8proc.h>

namespace Platform::Log {
namespace {

/// What the log makes of a step along a text: of a code point, by its general category.
enum class Sort : uint8_t { Plain, Unwritten, Mark, NotUtf8 };

Sort SortInUnicode(char32_t point)
{
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(point))) {
    // The controls move the cursor, start a line or begin a terminal's command. The line and paragraph separators
    // begin a line in many an editor and viewer as a line break does. The format characters are invisible, yet they
    // turn the direction of the text that follows, join or hide what stands beside them, so a terminal could show a
    // line otherwise than it reads, and a refused reward as a paid one.
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
    case UTF8PROC_CATEGORY_CF: return Sort::Unwritten;
    // A letter of real text carries one or two combining marks, in some scripts a few; a long run of them piles up
    // over the lines above and below, and hides them. A terminal that knows a later Unicode may draw as a mark what
    // this one leaves unassigned.
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
    case UTF8PROC_CATEGORY_CN: return Sort::Mark;
    default: return Sort::Plain;
    }
}

/// ASCII, which nearly every line is made of, is sorted once.
Sort SortOf(char32_t point)
{
    static const std::array<Sort, 0x80> ascii = [] {
        std::array<Sort, 0x80> sorts{};
        for (char32_t point = 0; point < sorts.size(); ++point)
            sorts[point] = SortInUnicode(point);
        return sorts;
    }();
    return point < ascii.size() ? ascii[point] : SortInUnicode(point);
}

/// One step along a text: a code point, or a byte that begins no UTF-8 (of the sort `NotUtf8`, with no point).
struct Step {
    std::string_view bytes;
    Sort sort = Sort::NotUtf8;
    char32_t point = 0;
};

/// Goes along a text a step at a time. UTF-8 is the shortest form of a code point, and that a scalar value: so no
/// surrogate, and nothing past U+10FFFF.
class Steps {
public:
    explicit Steps(std::string_view text) : _rest(text) {}

    bool IsDone() const { return _rest.empty(); }

    Step Next()
    {
        const char* const begin = _rest.data();
        const char* end = begin;
        Step step;
        // A byte below 0x80 is a code point of its own. No other takes more than four bytes, so checking as many
        // tells whether one begins here.
        if (static_cast<unsigned char>(*begin) < 0x80 ||
            utf8::find_invalid(begin, begin + std::min<size_t>(_rest.size(), 4)) != begin) {
            step.point = utf8::unchecked::next(end);
            step.sort = SortOf(step.point);
        } else {
            ++end;
        }
        step.bytes = _rest.substr(0, end - begin);
        _rest.remove_prefix(step.bytes.size());
        return step;
    }

private:
    std::string_view _rest;
};

/// More marks than this in a row, on one letter or on none, are written as escapes, all of them.
constexpr size_t MostMarksInARow = 4;

/// Goes along a text with the one who writes it, and tells which marks belong to a run longer than `MostMarksInARow`.
/// It looks no further ahead than that, however long the run.
class MarkRuns {
public:
    /// Told of each step in turn, with the steps that follow it.
    bool IsInALongRun(const Step& step, Steps following)
    {
        if (step.sort != Sort::Mark)
            _run = Run::None;
        else if (_run == Run::None)
            _run = MarksAtFront(following) >= MostMarksInARow ? Run::Long : Run::Short;
        return _run == Run::Long;
    }

private:
    enum class Run { None, Short, Long };

    static size_t MarksAtFront(Steps steps)
    {
        size_t count = 0;
        while (count < MostMarksInARow && !steps.IsDone() && steps.Next().sort == Sort::Mark)
            ++count;
        return count;
    }

    Run _run = Run::None;
};

/// Tells whether a line may need an escape: whether it holds a code point that is not plain, line breaks and tabs
/// aside. The first two bytes of a code point name a block: the code point itself where they are all of it, 64 or 4096
/// code points where one or two bytes more follow. ASCII and the code points of two bytes, Latin, Greek, Cyrillic,
/// Hebrew and Arabic among them, are looked up from the start; a block of more is asked about once, when a line first
/// brings it, and nearly all lines are made of a few.
class EscapeFilter {
public:
    bool MayNeedEscape(std::string_view text)
    {
        const Known& known = KnownFromTheStart();
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        const auto* const end = bytes + text.size();
        // The bytes that tell all alone are gone past by a search, which the library unrolls.
        const auto needsMore = [&](unsigned char byte) { return known.looks[byte] > Look::PlainLeadOfTwo; };
        while ((bytes = std::find_if(bytes, end, needsMore)) != end) {
            const Look look = known.looks[*bytes];
            if (look == Look::NotPlain)
                return true;
            if (look == Look::LeadOfTwo) {
                const unsigned char* const past = PastAPlainRunOfTwos(known, bytes, end);
                if (!past)
                    return true;
                // A byte that begins a code point of two bytes without its second byte is written as it came.
                bytes = past == bytes ? bytes + 1 : past;
                continue;
            }
            const unsigned char byte = *bytes++;
            if (bytes != end && (*bytes & 0xC0) == 0x80 && IsLongBlockNotPlain(byte, *bytes++))
                return true;
        }
        return false;
    }

private:
    struct CodePoints {
        char32_t first;
        char32_t count;
    };

    /// What a byte tells alone: ASCII all, and so do the bytes that continue a code point, as they begin none. A byte
    /// that begins code points of two bytes tells all where each of them is plain.
    enum class Look : uint8_t { Plain, PlainLeadOfTwo, LeadOfTwo, NotPlain, LeadOfMore };

    static bool IsLeadOfTwo(Look look) { return look == Look::PlainLeadOfTwo || look == Look::LeadOfTwo; }

    struct Known {
        std::array<Look, 256> looks{};
        /// For each byte that begins code points of two bytes, by its last five bits: one bit for each of its code
        /// points, by the last six bits of the byte that follows, set where it is not plain.
        std::array<uint64_t, 32> twoBytes{};
    };

    static const Known& KnownFromTheStart()
    {
        static const Known known = [] {
            Known known;
            for (unsigned byte = 0; byte < known.looks.size(); ++byte) {
                uint64_t twoBytes = 0;
                known.looks[byte] = LookOf(static_cast<unsigned char>(byte), twoBytes);
                if (IsLeadOfTwo(known.looks[byte]))
                    known.twoBytes[byte & 0x1F] = twoBytes;
            }
            return known;
        }();
        return known;
    }

    /// Sets the bits of the code points of two bytes that `byte` begins, if it begins such.
    static Look LookOf(unsigned char byte, uint64_t& twoBytes)
    {
        if (byte < 0x80)
            return IsNotPlain(BlockOf(byte, 0)) ? Look::NotPlain : Look::Plain;
        bool isLeadOfTwo = false;
        for (unsigned next = 0x80; next < 0xC0; ++next) {
            const std::optional<CodePoints> block = BlockOf(byte, static_cast<unsigned char>(next));
            if (block && block->count > 1)
                return Look::LeadOfMore;
            isLeadOfTwo |= block.has_value();
            twoBytes |= uint64_t{IsNotPlain(block)} << (next & 0x3F);
        }
        if (!isLeadOfTwo)
            return Look::Plain;
        return twoBytes ? Look::LeadOfTwo : Look::PlainLeadOfTwo;
    }

    /// Goes along a run of code points of two bytes, as letters of Greek or Hebrew come, to its end; none where one of
    /// them is not plain. Told by their bits alone, as the bytes that begin none, C0 and C1, have no code point that is
    /// not plain.
    static const unsigned char* PastAPlainRunOfTwos(const Known& known, const unsigned char* bytes,
                                                    const unsigned char* end)
    {
        // Bit 0 tells of each code point, and so of them all; the bits above it tell nothing.
        uint64_t isNotPlain = 0;
        while (end - bytes >= 2 && (bytes[0] & 0xE0) == 0xC0 && (bytes[1] & 0xC0) == 0x80) {
            isNotPlain |= known.twoBytes[bytes[0] & 0x1F] >> (bytes[1] & 0x3F);
            bytes += 2;
        }
        return isNotPlain & 1 ? nullptr : bytes;
    }

    /// None where the bytes begin no UTF-8.
    static std::optional<CodePoints> BlockOf(unsigned char byte, unsigned char next)
    {
        const char bytes[] = {static_cast<char>(byte), static_cast<char>(next), '\x80', '\x80'};
        if (utf8::find_invalid(bytes, bytes + (byte < 0x80 ? 1 : 4)) == bytes)
            return std::nullopt;
        const char* end = bytes;
        const char32_t first = utf8::unchecked::next(end);
        const auto length = end - bytes;
        return CodePoints{first, length < 3 ? 1 : char32_t{1} << 6 * (length - 2)};
    }

    /// Line breaks and tabs are written as they are, and so are bytes that are not UTF-8.
    static bool IsNotPlain(const std::optional<CodePoints>& block)
    {
        if (!block || block->first == '\n' || block->first == '\t')
            return false;
        for (char32_t point = block->first; point < block->first + block->count; ++point)
            if (SortOf(point) != Sort::Plain)
                return true;
        return false;
    }

    enum class Verdict : uint8_t { Unknown, Plain, NotPlain };

    bool IsLongBlockNotPlain(unsigned char byte, unsigned char next)
    {
        std::atomic<Verdict>& verdict = _verdicts[(byte & 0x1F) << 6 | (next & 0x3F)];
        const Verdict seen = verdict.load(std::memory_order_relaxed);
        return seen == Verdict::Unknown ? Judge(verdict, byte, next) : seen == Verdict::NotPlain;
    }

    [[gnu::noinline]] static bool Judge(std::atomic<Verdict>& verdict, unsigned char byte, unsigned char next)
    {
        const bool isNotPlain = IsNotPlain(BlockOf(byte, next));
        // The log is written on the main thread. Relaxed atomics cost what plain bytes do here, and keep the verdicts
        // sound should a line ever be written on another: a verdict is the same whoever comes to it.
        verdict.store(isNotPlain ? Verdict::NotPlain : Verdict::Plain, std::memory_order_relaxed);
        return isNotPlain;
    }

    /// For each pair of a byte from 0xE0 and one from 0x80 to 0xBF, by their last five and six bits.
    std::array<std::atomic<Verdict>, 32 * 64> _verdicts{};
};

constinit EscapeFilter Filter;

void AppendEscape(std::string& text, char32_t point)
{
    switch (point) {
    case '\\': text += "\\\\"; return;
    case '\n': text += "\\n"; return;
    case '\r': text += "\\r"; return;
    case '\t': text += "\\t"; return;
    default: break;
    }
    const auto value = static_cast<uint32_t>(point);
    if (value < 0x80)
        fmt::format_to(std::back_inserter(text), "\\x{:02X}", value);
    else if (value <= 0xFFFF)
        fmt::format_to(std::back_inserter(text), "\\u{:04X}", value);
    else
        fmt::format_to(std::back_inserter(text), "\\U{:08X}", value);
}

/// How `Outside` writes a step: every byte that begins no UTF-8, backslash and tab, line break, control and format
/// character as an escape.
void AppendVisibly(std::string& text, const Step& step, bool isInALongRunOfMarks)
{
    if (step.sort == Sort::NotUtf8)
        fmt::format_to(std::back_inserter(text), "\\x{:02X}", static_cast<unsigned char>(step.bytes.front()));
    else if (isInALongRunOfMarks || step.sort == Sort::Unwritten || step.point == '\\')
        AppendEscape(text, step.point);
    else
        text += step.bytes;
}

} // namespace

std::optional<std::string> Escaped(std::string_view text)
{
    if (!Filter.MayNeedEscape(text))
        return std::nullopt;
    std::string written;
    written.reserve(text.size());
    bool isEscaped = false;
    MarkRuns marks;
    for (Steps steps(text); !steps.IsDone();) {
        const Step step = steps.Next();
        const bool isInALongRun = marks.IsInALongRun(step, steps);
        const bool isLineBreakOrTab = step.point == '\n' || step.point == '\t';
        if (isInALongRun || (step.sort == Sort::Unwritten && !isLineBreakOrTab)) {
            AppendEscape(written, step.point);
            isEscaped = true;
        } else {
            written += step.bytes;
        }
    }
    return isEscaped ? std::optional(std::move(written)) : std::nullopt;
}

std::string Outside(std::string_view text, size_t mostBytes)
{
    std::string safe;
    MarkRuns marks;
    Steps steps(text);
    while (!steps.IsDone()) {
        const Steps here = steps;
        const Step step = steps.Next();
        const size_t before = safe.size();
        AppendVisibly(safe, step, marks.IsInALongRun(step, steps));
        if (safe.size() > mostBytes) {
            safe.resize(before);
            steps = here;
            break;
        }
    }
    if (!steps.IsDone())
        fmt::format_to(std::back_inserter(safe), "... ({} bytes in all)", text.size());
    return safe;
}

} // namespace Platform::Log
