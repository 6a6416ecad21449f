/*
 * Recognises the transition shader by its exact name, testing material and shader first so that
 * neither is dereferenced when absent.
 */
#include "campaign/client/textures/OrbiqTextureTransitionUtils.h"

namespace VantrixOrbiqSDK::OrbiqTextureTransitionUtils {

bool IsUsingTextureTransitionShader(Handle<Material> material)
{
    return material && material->GetShader() && material->GetShader()->Name() == TextureTransitionShaderName;
}

} // namespace VantrixOrbiqSDK::OrbiqTextureTransitionUtils
