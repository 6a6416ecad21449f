#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Digests and encodings. Bytes are held in strings.
namespace Platform::Hash {

/// The digest's bytes.
std::string Sha256(std::string_view bytes);
std::string Md5(std::string_view bytes);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
inline std::string Sha256Hex(std::string_view bytes)
{
    return ToHex(Sha256(bytes));
}
inline std::string Md5Hex(std::string_view bytes)
{
    return ToHex(Md5(bytes));
}

std::string ToBase64(std::string_view bytes);
/// None when the text is not padded Base64. Blanks are skipped.
std::optional<std::string> FromBase64(std::string_view text);

/// A random UUID in lower case, with hyphens. It comes from the game's random source, so a seeded run repeats it.
std::string NewUuid();

/// FNV-1a: a quick hash of a name that is the same in every run.
constexpr int32_t OfName(std::string_view name)
{
    uint32_t hash = 2166136261;
    for (const char character : name)
        hash = (hash ^ static_cast<uint8_t>(character)) * 16777619;
    return static_cast<int32_t>(hash);
}

} // namespace Platform::Hash
