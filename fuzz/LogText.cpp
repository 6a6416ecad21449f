// A server's text on its way into the log, through Log::Outside as a message, a name or an address goes, through
// Log::Write as an exception that quotes it, and through a request's error for an address that cannot be read. What
// reaches the log is UTF-8 within its length, and holds no byte that could begin a line or command a terminal, and no
// invisible character that could reorder or hide what the line says, nor a tower of combining marks.

#include "fuzz/Fuzz.h"
#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/net/HttpRequest.h"

#include <fmt/format.h>

using namespace Platform;

namespace {

/// The characters that turn the direction of what follows, join or part what stands beside them without a mark,
/// hyphenate unseen, or tag a language: a terminal obeys them and shows nothing.
constexpr std::pair<char32_t, char32_t> Invisible[] = {
    {0x00AD, 0x00AD}, {0x061C, 0x061C}, {0x180E, 0x180E}, {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064}, {0x2066, 0x2069}, {0xFEFF, 0xFEFF}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

bool HoldsAControl(std::string_view text, bool lineBreaksAllowed)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool allowed = lineBreaksAllowed && (byte == '\n' || byte == '\t');
        const bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) < 0xA0;
        const bool separator = text.substr(i, 3) == "\xE2\x80\xA8" || text.substr(i, 3) == "\xE2\x80\xA9";
        if ((byte < 0x20 && !allowed) || byte == 0x7F || c1 || separator)
            return true;
    }
    return false;
}

/// The blocks of combining marks that stack on a letter, a few of those that the log knows.
constexpr std::pair<char32_t, char32_t> Combining[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F},
};

/// Whether more marks than real text puts on one letter stand in a row, where they would climb over the lines around.
bool HoldsATowerOfMarks(std::string_view text)
{
    constexpr size_t mostInARow = 4;
    size_t inARow = 0;
    for (const char32_t point : Text::ToUtf32(text)) {
        const bool isMark = std::ranges::any_of(
            Combining, [&](const auto& block) { return point >= block.first && point <= block.second; });
        inARow = isMark ? inARow + 1 : 0;
        if (inARow > mostInARow)
            return true;
    }
    return false;
}

bool HoldsAnInvisible(std::string_view text)
{
    for (const auto [first, last] : Invisible)
        for (char32_t point = first; point <= last; ++point)
            if (text.find(Text::ToUtf8(std::u32string(1, point))) != text.npos)
                return true;
    return false;
}

/// What the error of a request for a content file of that name says.
std::string ErrorOfReading(std::string_view name)
{
    HttpRequest request({.url = "content://" + std::string(name)});
    while (!request.IsDone())
        Http::Poll();
    return request.Error();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = Fuzz::Text(data, size);
    constexpr size_t mostBytes = 40;
    const std::string outside = Log::Outside(text, mostBytes);
    Fuzz::Require(Text::IsValidUtf8(outside), "an outside text logged as what is not UTF-8");
    Fuzz::Require(!HoldsAControl(outside, false), "an outside text logged with a control character");
    Fuzz::Require(!HoldsAnInvisible(outside), "an outside text logged with an invisible character");
    Fuzz::Require(!HoldsATowerOfMarks(outside), "an outside text logged with a tower of combining marks");
    const size_t suffix = fmt::format("... ({} bytes in all)", size).size();
    Fuzz::Require(outside.size() <= mostBytes + suffix, "an outside text logged longer than its cut");

    std::string heard;
    const Subscription listener =
        Log::OnMessage().Subscribe([&](const Log::Message& message) { heard = message.text; });
    Log::Error(text);
    Fuzz::Require(!HoldsAControl(heard, true), "a logged text kept a control character other than a line break");
    Fuzz::Require(!HoldsAnInvisible(heard), "a logged text kept an invisible character");
    Fuzz::Require(!HoldsATowerOfMarks(heard), "a logged text kept a tower of combining marks");

    const std::string error = ErrorOfReading(text);
    Fuzz::Require(Text::IsValidUtf8(error) && !HoldsAControl(error, false) && !HoldsAnInvisible(error),
                  "a request's error quoted its address as it came");
    Fuzz::Require(error.size() < 400, "a request's error quoted the whole of a long address");
    return 0;
}
