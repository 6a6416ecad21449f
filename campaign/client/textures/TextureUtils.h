#pragma once

#include "campaign/client/Prelude.h"
#include "campaign/client/textures/TextureFormat.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"

namespace VantrixOrbiqSDK {

namespace TextureUtils {

/// Makes a render texture the one that is drawn into and read from, until the scope ends.
class ActiveRenderTextureScope {
public:
    explicit ActiveRenderTextureScope(Handle<RenderTexture> target) : _previous(std::exchange(_active, target)) {}
    ActiveRenderTextureScope(const ActiveRenderTextureScope&) = delete;
    ~ActiveRenderTextureScope() { _active = _previous; }

    static Handle<RenderTexture> Active() { return _active; }

private:
    inline static Handle<RenderTexture> _active;
    Handle<RenderTexture> _previous;
};

/// Changes a texture's filter until the scope ends. Without a texture it does nothing.
class FilterModeScope {
public:
    FilterModeScope(Handle<Texture> texture, ETextureFilter filter);
    FilterModeScope(const FilterModeScope&) = delete;
    ~FilterModeScope();

private:
    Handle<Texture> _texture;
    ETextureFilter _previous = ETextureFilter::BILINEAR;
};

class TemporaryRenderTextureScope {
public:
    TemporaryRenderTextureScope(int width, int height)
        : RenderTexture(Asset::Create<Platform::RenderTexture>(width, height))
    {}
    TemporaryRenderTextureScope(const TemporaryRenderTextureScope&) = delete;
    ~TemporaryRenderTextureScope() { DestroyNow(RenderTexture); }

    const Handle<Platform::RenderTexture> RenderTexture;
};

/// In bytes, with all mip levels.
int64_t GetTextureMemorySize(const Texture& texture);
int64_t GetTextureMemorySize(int width, int height, TextureFormat format, int mipmapCount);
int64_t GetTextureMemorySize(int width, int height, TextureFormat format, bool mipChain);
int64_t GetTextureMemorySize(int width, int height, int bitsPerPixel, int mipmapCount);
/// Megabytes, cut to one decimal.
std::string B2MB(int64_t bytes);
int GetMipMapChainCount(int width, int height);
/// Whole bits, rounded down.
int GetTextureBitsPerPixel(TextureFormat format);

/// At once. Harmless without a texture.
void DestroyTexture(Handle<Texture> texture);
/// The caller owns the sprite.
Handle<Sprite> CreateSprite(Handle<Texture> texture);

bool IsTextureUsedByMaterial(Handle<Texture> texture, Handle<Material> material);
bool IsTextureUsedByAnyMaterial(Handle<Texture> texture, std::span<const Handle<Material>> materials);

/// x, y, width and height as fractions of the texture.
Vec4 ConvertToUVRegion(Vec2i textureSize, PixelRect region);

/// A new texture with the whole source, if there is one, as large as fits in its middle. The caller owns it.
Handle<Texture> FitTexture(Handle<Texture> source, Vec2i size, ETextureFilter filter, Color backgroundColor);
void FillTexture(Handle<Texture> texture, Color color);

} // namespace TextureUtils

} // namespace VantrixOrbiqSDK
