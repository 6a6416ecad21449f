#pragma once

#include "campaign/presentation/ads/textures/OrbiqInGameAds.h"

namespace VantrixOrbiqSDK {

/// The making of one texture of a set, from the creative that each surface has at one index of the rotation.
class OrbiqInGameAds::AtlasBuild {
public:
    AtlasBuild(AdTextureInfoPtr info, int surfaceCount, Vec2i size, int index, bool mipChain)
        : _info(std::move(info)),
          _surfaces(ShownSurfaces(*_info, surfaceCount)),
          _textureId(_info->textureId().value_or("")),
          _size(size),
          _index(index),
          _mipChain(mipChain)
    {}

    /// Always finishes: after an error, which is logged, with an entry without texture.
    static Task<OrbiqInGameAdTextureWithAssets> Run(AtlasBuild build);
    static std::string RegionText(PixelRect region);

private:
    /// A surface's creative, for whose picture the build holds a reference.
    struct Fetch {
        AdSurfacePtr surface;
        AdAssetPtr asset;
        Task<Handle<Texture>> picture;
    };

    Fetch StartFetch(const AdSurfacePtr& surface) const;
    bool HasOneSurfaceThatFillsIt() const;
    /// None when the picture has another size, and must be drawn after all.
    Task<std::optional<OrbiqInGameAdTextureWithAssets>> TryUseDirectly() const;
    Task<OrbiqInGameAdTextureWithAssets> Compose() const;
    /// Into a texture of the pool, which was taken before anything else was made for it.
    OrbiqInGameAdTextureWithAssets Draw(const std::vector<Fetch>& fetches, Handle<Texture> pooled) const;
    static bool DrawAsset(const Fetch& fetch, size_t surfaceIndex, Texture& target);

    AdTextureInfoPtr _info;
    std::span<const AdSurfacePtr> _surfaces;
    std::string _textureId;
    Vec2i _size;
    int _index;
    bool _mipChain;
};

} // namespace VantrixOrbiqSDK
