#include "engine/core/Utils.h"

#include "engine/core/Extensions.h"
#include "engine/core/text/TextReader.h"
#include "platform/base/Text.h"
#include "platform/render/Texture.h"

namespace BrellowEngine::Utils {

namespace {

constexpr std::array _fileSizeSuffixes{"B", "KB", "MB", "GB", "TB"};

bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}

bool StartsWord(char before, char c, char after)
{
    return before != '_' && after != '_' && IsUpper(c) && (IsLower(before) || IsLower(after));
}

} // namespace

std::string MakeSafeIDStr(std::string_view unsafeIDStr, int maxLength)
{
    std::string id;
    for (char16_t unit : Text::ToUtf16(unsafeIDStr)) {
        const char ascii = unit < 0x80 ? static_cast<char>(unit) : '_';
        id += IO::TextReader::IsAlphaNumeric(ascii) ? ascii : '_';
    }
    return maxLength >= 0 ? id.substr(0, maxLength) : id;
}

std::string MemSizeToString(int64_t bytes, std::string_view numberFormat, int minSuffixLength)
{
    double size = static_cast<float>(bytes);
    size_t suffix = 0;
    for (; std::abs(size) >= 1024 && suffix + 1 < _fileSizeSuffixes.size(); ++suffix)
        size /= 1024;
    return Text::From(size, numberFormat) + ' ' +
           Text::PadRight(_fileSizeSuffixes[suffix], std::max(minSuffixLength, 0));
}

std::string FormatLikeInspectorVariable(std::string_view fieldName)
{
    const std::string name = Text::TrimStart(fieldName, "_");
    std::string label;
    for (size_t i = 0; i < name.size(); ++i) {
        if (i > 0 && StartsWord(name[i - 1], name[i], name[i + 1]))
            label += ' ';
        label += i == 0 && IsLower(name[i]) ? static_cast<char>(name[i] - 'a' + 'A') : name[i];
    }
    return label;
}

std::vector<std::string> GetWildcardPatternParts(std::string_view pattern, char wildcard)
{
    return Text::Split(pattern, wildcard);
}

bool TextMatchesWildcardPattern(std::string_view text, std::span<const std::string> patternParts)
{
    if (patternParts.empty() || !text.starts_with(patternParts.front()))
        return false;
    if (patternParts.size() == 1)
        return text == patternParts.front();

    size_t matched = patternParts.front().size();
    for (const std::string& part : patternParts.subspan(1, patternParts.size() - 2)) {
        const int found = Extensions::SafeIndexOf(text, part, static_cast<int>(matched));
        if (found < 0)
            return false;
        matched = found + part.size();
    }
    return text.substr(matched).ends_with(patternParts.back());
}

bool TextMatchesWildcardPattern(std::string_view text, std::string_view pattern, char wildcard)
{
    return TextMatchesWildcardPattern(text, GetWildcardPatternParts(pattern, wildcard));
}

Handle<Texture> GetSolidTexture(Color colour, int width, int height)
{
    return Asset::Create<Texture>(width, height, colour);
}

} // namespace BrellowEngine::Utils
