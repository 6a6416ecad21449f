#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Prelude.h"
#include "platform/render/Texture.h"

namespace VantrixOrbiqSDK::PNGUtils {

inline constexpr std::string_view DataUrlPrefix = "data:image/png;base64,";

/// The bytes of a picture in Base64, with or without the prefix; none when the text is not Base64.
OptionalText DecodeBase64PNG(std::string_view base64Png);

/// Reads a picture in Base64, with or without the prefix; none when it is not one. The caller owns the texture.
Handle<Texture> CreateTextureFromBase64PNG(std::string_view base64Png, bool mipChain = false);

} // namespace VantrixOrbiqSDK::PNGUtils
