#include "campaign/client/textures/PNGUtils.h"

#include "campaign/client/Arguments.h"
#include "platform/base/Base64.h"

namespace VantrixOrbiqSDK::PNGUtils {

Handle<Texture> CreateTextureFromBase64PNG(std::string_view base64Png, bool mipChain)
{
    if (base64Png.empty())
        return nullptr;
    if (base64Png.starts_with(DataUrlPrefix))
        base64Png.remove_prefix(DataUrlPrefix.size());

    const OptionalText bytes = Base64::Decode(base64Png);
    if (!bytes) {
        Log::Exception(ArgumentError("base64Png", "The text is not valid Base64."));
        return nullptr;
    }
    const Handle<Texture> texture = Texture::Decode(*bytes);
    if (texture)
        texture->SetHasMipmaps(mipChain);
    return texture;
}

} // namespace VantrixOrbiqSDK::PNGUtils
