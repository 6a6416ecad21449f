/*
 * Escapes, takes apart and resolves addresses. The scheme is read from the text by hand, while
 * Resolve and OriginOf go through libcurl's own parser. Failure travels as a value: Parse gives
 * null, PartOf turns that into nullopt, and the public functions return an empty string.
 */
#include "platform/net/Url.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <charconv>
#include <curl/curl.h>
#include <memory>
#include <optional>

namespace Platform::Url {
namespace {

// Compares ASCII ranges, so the answer does not depend on the locale.
bool IsLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsAlphanumericOr(std::string_view others, char character)
{
    return IsLetter(character) || (character >= '0' && character <= '9') || Text::Contains(others, character);
}

using ParsedUrl = std::unique_ptr<CURLU, void (*)(CURLU*)>;

/// Null when the base is not absolute, or the reference cannot be read from it.
ParsedUrl Parse(std::string_view base, std::optional<std::string_view> reference = {})
{
    // Setting a URL on a handle that already holds one resolves the new one against it, so the
    // base has to go in first.
    ParsedUrl url(curl_url(), curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(base).c_str(), 0) != CURLUE_OK)
        return {nullptr, curl_url_cleanup};
    // The flags with which libcurl itself follows a Location.
    if (reference && curl_url_set(url.get(), CURLUPART_URL, std::string(*reference).c_str(),
                                  CURLU_URLENCODE | CURLU_ALLOW_SPACE) != CURLUE_OK)
        return {nullptr, curl_url_cleanup};
    return url;
}

std::optional<std::string> PartOf(const ParsedUrl& url, CURLUPart part, unsigned flags = 0)
{
    char* text = nullptr;
    if (!url || curl_url_get(url.get(), part, &text, flags) != CURLUE_OK)
        return std::nullopt;
    // libcurl allocated the text, and it must be released with curl_free.
    std::string copy = text;
    curl_free(text);
    return copy;
}

} // namespace

std::string Escape(std::string_view text)
{
    std::string escaped;
    // The cast to an unsigned byte matters above 127: the byte E9 becomes "%E9" even where char is
    // signed.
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
        // `at + 1` is at most the size, so substr cannot throw; near the end it gives fewer than
        // two digits.
        const std::string_view digits = text.substr(at + 1, 2);
        uint8_t byte = 0;
        // Both characters have to be read as hexadecimal: "%41" becomes "A", while "%4G" stops
        // after the 4 and keeps its percent sign.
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
    // Without a colon the scheme is the whole text, and the size test fails. That also keeps
    // front() from being called on an empty text.
    const bool valid = scheme.size() < url.size() && IsLetter(url.front()) &&
                       std::ranges::all_of(scheme, [](char character) { return IsAlphanumericOr("+-.", character); });
    return valid ? Text::ToLower(scheme) : "";
}

bool IsWeb(std::string_view url)
{
    const std::string scheme = SchemeOf(url);
    return scheme == "http" || scheme == "https";
}

std::string Resolve(std::string_view base, std::string_view reference)
{
    return PartOf(Parse(base, reference), CURLUPART_URL).value_or("");
}

std::string OriginOf(std::string_view url)
{
    const ParsedUrl parsed = Parse(url);
    const auto scheme = PartOf(parsed, CURLUPART_SCHEME);
    const auto host = PartOf(parsed, CURLUPART_HOST);
    // Fills in the scheme's usual port, so an https address with and without ":443" gives the same
    // origin.
    const auto port = PartOf(parsed, CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port)
        return "";
    return Text::ToLower(fmt::format("{}://{}:{}", *scheme, *host, *port));
}

} // namespace Platform::Url
