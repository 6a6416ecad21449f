#pragma once

#include "campaign/client/Flags.h"
#include "campaign/client/Prelude.h"
#include "platform/render/Texture.h"

namespace VantrixOrbiqSDK {

enum class OrbiqRenderTexturesLogFlags { None = 0, Create = 1, Destroy = 2, Everything = 3 };

/// Makes and destroys the video views' render targets.
class OrbiqRenderTextures {
public:
    inline static auto LogFlags = OrbiqRenderTexturesLogFlags::None;

    /// Clamped and bilinear.
    static Handle<RenderTexture> CreateRenderTexture(int width, int height);
    static void DestroyRenderTexture(Handle<RenderTexture> renderTexture);
};

} // namespace VantrixOrbiqSDK
