/*
 * Turns response headers into a small text and back, and reads the lifetime out of a cache
 * directive. Format and Parse share the mark between name and value, so a change to one layout
 * must be made in both. Parse goes line by line and skips what it can't read, so one bad line
 * costs only itself.
 */
#include "engine/boot/download/CacheHeaderInfo.h"

#include "platform/base/Text.h"

namespace BrellowEngine::CacheHeaderInfo {
namespace {

constexpr std::string_view NEW_LINE = "\r\n";
constexpr std::string_view BETWEEN = R"(":")";
constexpr std::string_view MAX_AGE_KEY = "max-age";
constexpr int ALWAYS_STALE = -1;

} // namespace

std::string Format(const Platform::HttpHeaders& headers)
{
    std::string text = "{";
    // Empty for the first header and a comma afterwards, so each comma ends the line before.
    std::string_view separator;
    for (const auto& [name, value] : headers)
        text += fmt::format("{}{}\t\"{}\":\"{}\"", std::exchange(separator, ","), NEW_LINE, name, value);
    return fmt::format("{}{}}}", text, NEW_LINE);
}

int Parse(std::string_view text, Platform::HttpHeaders& headers)
{
    int mismatches = 0;
    for (const std::string& line : Platform::Text::Lines(text)) {
        const size_t nameStart = line.find('"');
        if (nameStart == line.npos)
            continue;
        const size_t nameEnd = line.find(BETWEEN, nameStart + 1);
        const size_t valueStart = nameEnd + BETWEEN.size();
        const size_t valueEnd = line.rfind('"');
        // Without the middle mark valueStart has wrapped round, so nameEnd is tested first. In
        // "a":" the last quote, at 4, lies before valueStart, at 5, and the line counts as a
        // mismatch.
        if (nameEnd == line.npos || valueEnd < valueStart) {
            ++mismatches;
            continue;
        }
        const std::string name = line.substr(nameStart + 1, nameEnd - nameStart - 1);
        if (!headers.contains(name))
            headers[name] = line.substr(valueStart, valueEnd - valueStart);
    }
    return mismatches;
}

int MaxAgeSeconds(std::string_view cacheControl)
{
    int seconds = ALWAYS_STALE;
    for (const std::string& directive : Platform::Text::Split(cacheControl, ',')) {
        if (Platform::Text::Contains(directive, MAX_AGE_KEY)) {
            // A max-age without a number changes nothing, and an unreadable number counts as 0,
            // which ends as -1. "max-age=60, no-cache" gives -1, and the reverse order 60.
            if (const auto pieces = Platform::Text::Split(directive, '='); pieces.size() == 2)
                seconds = Platform::Text::ParseInt(pieces[1]).value_or(0);
        } else if (Platform::Text::Contains(directive, "no-cache") || Platform::Text::Contains(directive, "no-store")) {
            seconds = ALWAYS_STALE;
        }
    }
    return seconds == 0 ? ALWAYS_STALE : seconds;
}

} // namespace BrellowEngine::CacheHeaderInfo
