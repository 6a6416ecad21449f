#pragma once

#include "campaign/client/Prelude.h"
#include "platform/render/Texture.h"

namespace VantrixOrbiqSDK {

/// The pictures of test creatives: the connection's test pictures, each fitted into a size on its background colour.
class OrbiqTestInGameAds {
public:
    /// The same texture each time, until someone destroys it.
    static Handle<Texture> GetTestInGameAdTexture(Vec2i size, int index);

private:
    inline static std::map<std::pair<int, int>, std::map<int, Handle<Texture>>> TestTexturesBySize;
};

} // namespace VantrixOrbiqSDK
