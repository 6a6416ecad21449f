/*
 * Turns Base64 text into bytes and those into a texture, with null for empty text or a failed
 * step.
 */
#include "campaign/client/textures/PNGUtils.h"

#include "platform/base/Base64.h"

namespace VantrixOrbiqSDK::PNGUtils {

OptionalText DecodeBase64PNG(std::string_view base64Png)
{
    // Only this exact prefix is removed; that of another media type stays in and reaches the
    // decoder.
    if (base64Png.starts_with(DataUrlPrefix))
        base64Png.remove_prefix(DataUrlPrefix.size());
    return Base64::Decode(base64Png);
}

Handle<Texture> CreateTextureFromBase64PNG(std::string_view base64Png, bool mipChain)
{
    if (base64Png.empty())
        return nullptr;
    const OptionalText bytes = DecodeBase64PNG(base64Png);
    // A QR code is the player's prize: the log gives its length alone.
    if (!bytes) {
        Log::Warning("A picture of {} bytes is not valid Base64, and shows nothing.", base64Png.size());
        return nullptr;
    }
    const Handle<Texture> texture = Texture::Decode(*bytes);
    // Decoding can fail on valid Base64 that is no picture, and the null is then passed on.
    if (texture)
        texture->SetHasMipmaps(mipChain);
    return texture;
}

} // namespace VantrixOrbiqSDK::PNGUtils
