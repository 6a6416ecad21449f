#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Digests. Bytes are held in strings.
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

/// FNV-1a: a quick hash of a name that is the same in every run.
constexpr int32_t OfName(std::string_view name)
{
    uint32_t hash = 2166136261;
    for (const char character : name)
        hash = (hash ^ static_cast<uint8_t>(character)) * 16777619;
    return static_cast<int32_t>(hash);
}

} // namespace Platform::Hash
