/*
 * Computes SHA-256 and MD5 digests through OpenSSL as raw bytes in strings, and writes bytes as
 * hexadecimal text.
 */
#include "platform/base/Hash.h"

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
    // Sized beforehand, because OpenSSL writes straight into the buffer: 32 bytes for SHA-256, 16
    // for MD5.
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
    // As `uint8_t`, each byte is a number from 0 to 255, and 10 gives "0a".
    return fmt::format("{:02x}", fmt::join(BytesOf(bytes), BytesOf(bytes) + bytes.size(), ""));
}

} // namespace Platform::Hash
