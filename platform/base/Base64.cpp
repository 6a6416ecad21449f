/*
 * Each direction gives OpenSSL's block coder a string of the largest size it can fill, then cuts
 * that string to its true length.
 */
#include "platform/base/Base64.h"

#include "platform/base/Text.h"

#include <openssl/evp.h>

namespace Platform::Base64 {
namespace {

unsigned char* Units(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

std::string Encode(std::string_view bytes)
{
    // Each 3 bytes, or what is left of them, take 4 characters, and one more holds OpenSSL's
    // closing zero: 4 bytes need 9.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    std::string source(bytes);
    text.resize(EVP_EncodeBlock(Units(text), Units(source), static_cast<int>(source.size())));
    return text;
}

std::optional<std::string> Decode(std::string_view text)
{
    std::string packed(text);
    std::erase_if(packed, [](char character) { return Text::Contains(Text::Blanks, character); });
    const std::string unpadded = Text::TrimEnd(packed, "=");
    const size_t padding = packed.size() - unpadded.size();
    if (packed.size() % 4 != 0 || padding > 2 || Text::Contains(unpadded, '='))
        return {};

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Units(bytes), Units(packed), static_cast<int>(packed.size())) != std::ssize(bytes))
        return {};
    // OpenSSL decodes each "=" to a zero byte, so "TQ==" gives 3 bytes and keeps 1.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Platform::Base64
