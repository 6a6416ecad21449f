#pragma once

#include "campaign/client/records/OrbiqInGameAdTextureInfoData.h"
#include "platform/render/Camera.h"
#include "platform/scene/Task.h"

namespace VantrixOrbiqSDK {

enum class OrbiqInGameAdTextureFlags { None = 0, UsePowerOfTwoTexture = 1, GenerateMipmaps = 2, Everything = 3 };

enum class OrbiqInGameAdsLogFlags {
    None = 0,
    CreateTexture = 1,
    DestroyTexture = 2,
    SetImpressionUserId = 4,
    SetImpressionCameras = 8,
    Everything = 15
};

/// The texture of one step of the rotation, which may be missing, and the creatives that were really drawn into it.
struct OrbiqInGameAdTextureWithAssets {
    bool IsAssetInTexture(const AdAssetPtr& asset) const;

    Handle<Platform::Texture> Texture;
    AdAssetList AssetsInTexture;
};

/// A texture record's pictures. In texture k, each surface's region shows that surface's k-th creative.
struct OrbiqInGameAdTextures {
    OrbiqInGameAdTextures(AdTextureInfoPtr info, std::vector<OrbiqInGameAdTextureWithAssets> texturesWithAssets);

    /// None for an index that the record does not have.
    AdSurfacePtr GetSurface(int surfaceIndex) const;
    /// What that surface shows in that texture: none when its creative was not drawn there.
    AdAssetPtr GetShownAsset(int surfaceIndex, int textureIndex) const;

    const AdTextureInfoPtr TextureInfo;
    /// Empty when nothing could be built.
    const std::vector<OrbiqInGameAdTextureWithAssets> TexturesWithAssets;
};
using AdTexturesPtr = std::shared_ptr<const OrbiqInGameAdTextures>;

/// None outside the list.
template <class T>
T TryGetItem(const std::vector<T>& items, int index)
{
    return index >= 0 && index < std::ssize(items) ? items[index] : T{};
}

/// Builds and keeps the ad textures, and holds the user and the cameras for which impressions are counted.
class OrbiqInGameAds {
public:
    class Texture2DPool;
    using OnInGameAdTexturesCreated = Callback<const AdTexturesPtr&>;
    using OnInGameAdTextureCreated = Callback<const AdTextureInfoPtr&, Handle<Texture>>;

    static constexpr int MaxTextureCount = 4;
    static constexpr int AllSurfaces = std::numeric_limits<int>::max();

    inline static auto LogFlags = OrbiqInGameAdsLogFlags::None;
    /// Also logs each creative that is drawn, and the pool's every move.
    inline static bool LogDebug = false;

    /// Registers the set and calls back, however little of it could be built. Only a bad argument ends the task early.
    /// Of the record's surfaces, the first `surfaceCount` are fetched and drawn: those that something shows. The
    /// others stay black.
    static Task<> CreateInGameAdTexturesAsync(AdTextureInfoPtr inGameAdTextureInfo, OnInGameAdTexturesCreated onCreated,
                                              int maxTextureCount, OrbiqInGameAdTextureFlags flags,
                                              int surfaceCount = AllSurfaces);
    /// One texture of each surface's first creative. The caller gives it back with `DestroyInGameAdTexture`.
    static Task<> CreateInGameAdTextureAsync(AdTextureInfoPtr inGameAdTextureInfo, OnInGameAdTextureCreated onCreated,
                                             OrbiqInGameAdTextureFlags flags);
    static void DestroyInGameAdTextures(AdTexturesPtr inGameAdTextures);
    static void DestroyInGameAdTexture(Handle<Texture> texture) { DestroyTexture(texture, "", 0); }
    /// The newest set with that id.
    static AdTexturesPtr GetExistingInGameAdTextures(const OptionalText& textureId);
    /// Whether the region has an area and lies within a texture of that size. It warns when not.
    static bool CheckRegion(PixelRect region, Vec2i textureSize);

    static const OptionalText& ImpressionUserId() { return InternalImpressionUserId; }
    static void SetImpressionUserId(const OptionalText& userId);
    static const std::vector<Handle<Camera>>& ImpressionCameras() { return InternalImpressionCameras; }
    static void SetImpressionCamera(Handle<Camera> camera) { SetImpressionCameras({camera}); }
    static void SetImpressionCameras(std::vector<Handle<Camera>> cameras);

    // In bytes.
    static int64_t TextureMemoryLimit();
    static void TextureMemoryLimit(int64_t bytes);
    static int64_t TexturePoolMemoryLimit();
    static void TexturePoolMemoryLimit(int64_t bytes);
    static int64_t AllocatedTextureMemory();

private:
    class AtlasBuild;

    static Task<std::vector<OrbiqInGameAdTextureWithAssets>>
    BuildTextures(AdTextureInfoPtr info, int textureCount, OrbiqInGameAdTextureFlags flags, int surfaceCount);
    static std::span<const AdSurfacePtr> ShownSurfaces(const OrbiqInGameAdTextureInfoData& info, int surfaceCount);
    static void DestroyTexture(Handle<Texture> texture, const std::string& textureId, int index);
    static std::string DescribeTexture(Handle<Texture> texture);
    static void LogIf(OrbiqInGameAdsLogFlags flag, std::string_view color, std::string_view text);

    static Texture2DPool TexturePool;
    inline static std::vector<AdTexturesPtr> InternalInGameAdTextures;
    inline static OptionalText InternalImpressionUserId;
    inline static std::vector<Handle<Camera>> InternalImpressionCameras;
};

} // namespace VantrixOrbiqSDK
