/*
 * Resolves a texture from either a direct reference or a resource path, with the direct reference
 * winning when both are set.
 */
#include "engine/lifecycle/singletons/ResourceLoadedTexture.h"

#include "engine/lifecycle/ObjectText.h"
#include "platform/content/Resources.h"
#include "platform/render/Texture.h"

namespace BrellowEngine {

void ResourceLoadedTexture::Describe(Type<ResourceLoadedTexture>& type)
{
    type.Field("_resourcePath", &ResourceLoadedTexture::_resourcePath);
    type.Field("_preLoadedTexture", &ResourceLoadedTexture::_preLoadedTexture);
}

Handle<Texture> ResourceLoadedTexture::_pTexture() const
{
    if (_preLoadedTexture || _resourcePath.empty())
        return _preLoadedTexture;
    // The result is not kept here, so each call asks the resources again.
    return Resources::Load<Texture>(_resourcePath);
}

std::string ResourceLoadedTexture::ToString() const
{
    return _preLoadedTexture ? TextOf(_preLoadedTexture) : _resourcePath;
}

} // namespace BrellowEngine
