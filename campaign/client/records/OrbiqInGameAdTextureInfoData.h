/*
 * Declares the read-only records of an ad texture and its surfaces, each as a base with getters
 * and protected fields that a final class fills in its constructor. The aliases are shared
 * pointers to const bases, so their holders cannot change a record once it is built.
 */
#pragma once

#include "campaign/client/Enumerations.h"
#include "campaign/client/records/OrbiqInGameAdAssetData.h"
#include "platform/render/Texture.h"

namespace VantrixOrbiqSDK {

/// A region of an ad texture, and the creatives that take turns in it.
class OrbiqInGameAdSurfaceData {
public:
    const OptionalText& surfaceId() const { return _surfaceId; }
    const PixelRect& textureRegion() const { return _textureRegion; }
    const AdAssetList& assets() const { return _assets; }
    /// Its single or first creative; none only when `assets` is empty.
    const AdAssetPtr& asset() const { return _asset; }

protected:
    // Protected and not virtual, so a record cannot be deleted through a pointer to the base. A
    // shared pointer made with `std::make_shared` of the final class still destroys the whole
    // object, since it remembers the type it was made with.
    ~OrbiqInGameAdSurfaceData() = default;

    OptionalText _surfaceId;
    PixelRect _textureRegion;
    AdAssetList _assets;
    // Shares ownership with an entry of `_assets` when one was filled from the other.
    AdAssetPtr _asset;
};

class OrbiqInGameAdSurfaceDataInternal final : public OrbiqInGameAdSurfaceData {
public:
    // Picked by creative index modulo the array's size, so the array must not become empty.
    static constexpr std::array TestClickUrls{"https://example.com/orbiq", "https://example.org/@orbiq"};

    OrbiqInGameAdSurfaceDataInternal(const OptionalText& sessionId, const Json& json, OrbiqInGameAdType adType);

private:
    static AdAssetList CreateTestAssets(const OptionalText& sessionId, Vec2i size);
};

using AdSurfacePtr = std::shared_ptr<const OrbiqInGameAdSurfaceData>;
using AdSurfaceList = std::vector<AdSurfacePtr>;

/// An atlas texture that is cut into ad surfaces.
class OrbiqInGameAdTextureInfoData {
public:
    const OptionalText& textureId() const { return _textureId; }
    Vec2i textureSize() const { return _textureSize; }
    const AdSurfaceList& surfaces() const { return _surfaces; }

protected:
    // As with a surface, deletion through the base is ruled out and the shared pointer destroys
    // the final type.
    ~OrbiqInGameAdTextureInfoData() = default;

    OptionalText _textureId;
    Vec2i _textureSize{0, 0};
    AdSurfaceList _surfaces;
};

class OrbiqInGameAdTextureInfoDataInternal final : public OrbiqInGameAdTextureInfoData {
public:
    OrbiqInGameAdTextureInfoDataInternal(const OptionalText& sessionId, const Json& json, OrbiqInGameAdType adType);

private:
    static AdSurfaceList ParseSurfaces(const OptionalText& sessionId, const Json& json, OrbiqInGameAdType adType);
};

using AdTextureInfoPtr = std::shared_ptr<const OrbiqInGameAdTextureInfoData>;
using AdTextureInfoList = std::vector<AdTextureInfoPtr>;

} // namespace VantrixOrbiqSDK
