#include "platform/net/Url.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <charconv>

namespace Platform::Url {
namespace {

bool IsLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsAlphanumericOr(std::string_view others, char character)
{
    return IsLetter(character) || (character >= '0' && character <= '9') || Text::Contains(others, character);
}

} // namespace

std::string Escape(std::string_view text)
{
    std::string escaped;
    for (const char character : text) {
        if (IsAlphanumericOr("-._~", character))
            escaped += character;
        else
            escaped += fmt::format("%{:02X}", static_cast<uint8_t>(character));
    }
    return escaped;
}

std::string Unescape(std::string_view text)
{
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        const std::string_view digits = text.substr(at + 1, 2);
        uint8_t byte = 0;
        if (text[at] == '%' && digits.size() == 2 &&
            std::from_chars(digits.begin(), digits.end(), byte, 16).ptr == digits.end()) {
            plain += static_cast<char>(byte);
            at += 2;
        } else {
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

std::string EncodeForm(const Fields& fields)
{
    std::vector<std::string> pairs;
    for (const auto& [key, value] : fields)
        pairs.push_back(Escape(key) + '=' + Escape(value));
    return Text::Join(pairs, "&");
}

std::string SchemeOf(std::string_view url)
{
    const std::string_view scheme = url.substr(0, url.find(':'));
    const bool valid = scheme.size() < url.size() && IsLetter(url.front()) &&
                       std::ranges::all_of(scheme, [](char character) { return IsAlphanumericOr("+-.", character); });
    return valid ? Text::ToLower(scheme) : "";
}

bool IsWeb(std::string_view url)
{
    const std::string scheme = SchemeOf(url);
    return scheme == "http" || scheme == "https";
}

} // namespace Platform::Url
