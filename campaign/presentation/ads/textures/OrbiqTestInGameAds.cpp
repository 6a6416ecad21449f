/*
 * Makes test pictures on demand and keeps each under its size and index, so that the same request
 * gets the same texture.
 */
#include "campaign/presentation/ads/textures/OrbiqTestInGameAds.h"

#include "campaign/client/connection/OrbiqConnectInternal.h"
#include "campaign/client/textures/TextureUtils.h"

namespace VantrixOrbiqSDK {

Handle<Texture> OrbiqTestInGameAds::GetTestInGameAdTexture(Vec2i size, int index)
{
    if (index < 0) {
        Log::Warning("Index {0} is negative. Clamping to 0.", index);
        index = 0;
    }

    // The lookup adds an empty slot for a new request, which is then filled through this
    // reference.
    Handle<Texture>& texture = TestTexturesBySize[{size.x, size.y}][index];
    if (texture)
        return texture;

    OrbiqConnectInternal::TestAdInfo info;
    // The index wraps around: with three test pictures, index 4 takes picture 1.
    if (const auto connection = OrbiqConnectInternal::baseInstance; connection && !connection->TestAdInfos.empty())
        info = connection->TestAdInfos[index % connection->TestAdInfos.size()];
    texture = TextureUtils::FitTexture(info.Texture, size, ETextureFilter::BILINEAR, info.BackgroundColor);
    return texture;
}

} // namespace VantrixOrbiqSDK
