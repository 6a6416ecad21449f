#include "platform/base/Hash.h"

#include "platform/base/Random.h"
#include "platform/base/Text.h"

#include <openssl/evp.h>

namespace Platform::Hash {
namespace {

uint8_t* BytesOf(std::string& text)
{
    return reinterpret_cast<uint8_t*>(text.data());
}
const uint8_t* BytesOf(std::string_view text)
{
    return reinterpret_cast<const uint8_t*>(text.data());
}

std::string Digest(std::string_view bytes, const EVP_MD* algorithm)
{
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), BytesOf(digest), nullptr, algorithm, nullptr))
        throw std::runtime_error(fmt::format("This system cannot compute {}", EVP_MD_get0_name(algorithm)));
    return digest;
}

} // namespace

std::string Sha256(std::string_view bytes)
{
    return Digest(bytes, EVP_sha256());
}
std::string Md5(std::string_view bytes)
{
    return Digest(bytes, EVP_md5());
}

std::string ToHex(std::string_view bytes)
{
    return fmt::format("{:02x}", fmt::join(BytesOf(bytes), BytesOf(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes)
{
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(BytesOf(text), BytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    std::string packed(text);
    std::erase_if(packed, [](char character) { return Text::Contains(Text::Blanks, character); });
    const std::string unpadded = Text::TrimEnd(packed, "=");
    const size_t padding = packed.size() - unpadded.size();
    if (packed.size() % 4 != 0 || padding > 2 || Text::Contains(unpadded, '='))
        return {};

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(BytesOf(bytes), BytesOf(packed), static_cast<int>(packed.size())) != std::ssize(bytes))
        return {};
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string NewUuid()
{
    const uint64_t high = Random::Source().Bits();
    const uint64_t low = Random::Source().Bits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       (low >> 48 & 0x3FFF) | 0x8000, low & 0xFFFF'FFFF'FFFF);
}

} // namespace Platform::Hash
