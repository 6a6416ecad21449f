#pragma once

#include "campaign/client/Prelude.h"
#include "platform/render/Material.h"

/// The shader that blends an ad board from one creative to the next.
namespace VantrixOrbiqSDK::OrbiqTextureTransitionUtils {

inline constexpr char TextureTransitionShaderName[] = "Orbiq/TextureTransition";

/// False for no material, or one without a shader.
bool IsUsingTextureTransitionShader(Handle<Material> material);

} // namespace VantrixOrbiqSDK::OrbiqTextureTransitionUtils
