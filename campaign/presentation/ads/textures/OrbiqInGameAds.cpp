/*
 * Builds the ad textures of a record, keeps the finished sets in a list and gives their textures
 * back. The two create functions start the downloads, count how many textures the creatives call
 * for, and let BuildTextures run one AtlasBuild for each index of the rotation. A finished set
 * enters InternalInGameAdTextures and can be found there by its texture id until
 * DestroyInGameAdTextures takes it out. DestroyTexture returns a texture to the pool or the asset
 * cache that it came from, or else destroys it. The state is static, so all callers share one
 * pool, list, user and cameras.
 */
#include "campaign/presentation/ads/textures/OrbiqInGameAds.h"

#include "campaign/client/LogUtils.h"
#include "campaign/client/NumberUtils.h"
#include "campaign/client/connection/OrbiqConnectInternal.h"
#include "campaign/presentation/ads/textures/AtlasBuild.h"
#include "campaign/presentation/ads/textures/Texture2DPool.h"
#include "platform/base/Text.h"

namespace VantrixOrbiqSDK {
namespace {

constexpr std::string_view ReleaseColor = "#FFCCFF";
constexpr std::string_view SettingColor = "#FFFFCC";

std::string SizeText(Vec2i size)
{
    return fmt::format("{}x{}", size.x, size.y);
}

Vec2i GetPowerOfTwoSize(Vec2i size)
{
    // Each side is rounded up by itself, so 300x200 becomes 512x256.
    const Vec2i rounded{NumberUtils::CeilToPowerOfTwo(size.x), NumberUtils::CeilToPowerOfTwo(size.y)};
    if (rounded != size)
        Log::Info("Non-power of two texture size {0}, adjusting to {1}.", SizeText(size), SizeText(rounded));
    return rounded;
}

} // namespace

bool OrbiqInGameAdTextureWithAssets::IsAssetInTexture(const AdAssetPtr& asset) const
{
    // Creatives are compared with Matches, not by pointer, so another object for the same creative
    // can count too. An entry without texture shows nothing, whatever its list holds.
    return asset && Texture &&
           std::ranges::any_of(AssetsInTexture, [&](const AdAssetPtr& drawn) { return drawn->Matches(asset.get()); });
}

OrbiqInGameAdTextures::OrbiqInGameAdTextures(AdTextureInfoPtr info,
                                             std::vector<OrbiqInGameAdTextureWithAssets> texturesWithAssets)
    : TextureInfo(std::move(info)), TexturesWithAssets(std::move(texturesWithAssets))
{
    // Checks the member, since the parameter has been moved from and no longer holds the argument.
    RequireArgument(TextureInfo, "info");
}

AdSurfacePtr OrbiqInGameAdTextures::GetSurface(int surfaceIndex) const
{
    return TryGetItem(TextureInfo->surfaces(), surfaceIndex);
}

// One index picks both the texture and the creative. In a set of three textures, a surface with
// two creatives has none at index 2, so the answer is null. An index without texture yields an
// empty entry, for which IsAssetInTexture is false.
AdAssetPtr OrbiqInGameAdTextures::GetShownAsset(int surfaceIndex, int textureIndex) const
{
    const AdSurfacePtr surface = GetSurface(surfaceIndex);
    const AdAssetPtr asset = surface ? TryGetItem(surface->assets(), textureIndex) : nullptr;
    return TryGetItem(TexturesWithAssets, textureIndex).IsAssetInTexture(asset) ? asset : nullptr;
}

// Defined here because the header only declares Texture2DPool; an inline static member would need
// the complete class there.
OrbiqInGameAds::Texture2DPool OrbiqInGameAds::TexturePool;

// Building

Task<> OrbiqInGameAds::CreateInGameAdTexturesAsync(AdTextureInfoPtr inGameAdTextureInfo,
                                                   OnInGameAdTexturesCreated onCreated, int maxTextureCount,
                                                   OrbiqInGameAdTextureFlags flags, int surfaceCount)
{
    RequireArgument(inGameAdTextureInfo, "inGameAdTextureInfo");
    if (maxTextureCount < 1 || maxTextureCount > MaxTextureCount)
        throw ArgumentError("maxTextureCount",
                            fmt::format("{0} {1} is out of range [1,4].", "maxTextureCount", maxTextureCount));

    // A texture that is never built needs none of its creatives.
    const bool isBuilt = Texture::IsPictureSize(inGameAdTextureInfo->textureSize());
    size_t textureCount = 0;
    // The set needs as many textures as its longest surface has creatives, up to maxTextureCount.
    // With three and six creatives and a maximum of 4, the counts are 3 and 4: four textures are
    // built, and the first surface has no creative for the last. The count is taken even when the
    // size is unusable, so that BuildTextures gets as far as its warning.
    for (const AdSurfacePtr& surface : ShownSurfaces(*inGameAdTextureInfo, surfaceCount)) {
        const size_t count = std::min<size_t>(surface->assets().size(), maxTextureCount);
        for (const AdAssetPtr& asset : std::span(surface->assets()).first(isBuilt ? count : 0))
            asset->PreDownloadTexture();
        textureCount = std::max(textureCount, count);
    }

    const auto textures =
        co_await BuildTextures(inGameAdTextureInfo, static_cast<int>(textureCount), flags, surfaceCount);
    // The set is listed before the callback runs, so the callback can already find it by its id.
    const auto set = std::make_shared<const OrbiqInGameAdTextures>(inGameAdTextureInfo, textures);
    InternalInGameAdTextures.push_back(set);
    onCreated(set);
}

Task<> OrbiqInGameAds::CreateInGameAdTextureAsync(AdTextureInfoPtr inGameAdTextureInfo,
                                                  OnInGameAdTextureCreated onCreated, OrbiqInGameAdTextureFlags flags)
{
    RequireArgument(inGameAdTextureInfo, "inGameAdTextureInfo");

    const bool isBuilt = Texture::IsPictureSize(inGameAdTextureInfo->textureSize());
    int textureCount = 0;
    // One creative on any surface is enough for the texture; with none the count stays 0 and
    // nothing is built.
    for (const AdSurfacePtr& surface : inGameAdTextureInfo->surfaces()) {
        if (surface->asset()) {
            if (isBuilt)
                surface->asset()->PreDownloadTexture();
            textureCount = 1;
        }
    }

    // This result is not listed, so GetExistingInGameAdTextures does not find it. When nothing was
    // built, TryGetItem gives an empty entry and the callback gets a null texture.
    const auto textures = co_await BuildTextures(inGameAdTextureInfo, textureCount, flags, AllSurfaces);
    onCreated(inGameAdTextureInfo, TryGetItem(textures, 0).Texture);
}

Task<std::vector<OrbiqInGameAdTextureWithAssets>> OrbiqInGameAds::BuildTextures(AdTextureInfoPtr info, int textureCount,
                                                                                OrbiqInGameAdTextureFlags flags,
                                                                                int surfaceCount)
{
    std::vector<OrbiqInGameAdTextureWithAssets> textures;
    if (textureCount == 0)
        co_return textures;

    // The size is the server's word, and a texture of it is as large as a picture may be.
    Vec2i size = info->textureSize();
    if (!Texture::IsPictureSize(size)) {
        Log::Warning("Invalid texture size {0}.", SizeText(size));
        co_return textures;
    }
    if (HasAnyFlag(flags, OrbiqInGameAdTextureFlags::UsePowerOfTwoTexture))
        size = GetPowerOfTwoSize(size);

    const bool mipChain = HasAnyFlag(flags, OrbiqInGameAdTextureFlags::GenerateMipmaps);
    std::vector<Task<OrbiqInGameAdTextureWithAssets>> builds;
    for (int index = 0; index < textureCount; ++index)
        builds.push_back(AtlasBuild::Run({info, surfaceCount, size, index, mipChain}));
    // Awaited in the order of the indices, so that textures[k] belongs to index k. A failed build
    // still yields an entry, which keeps the later ones in place.
    for (const auto& build : builds)
        textures.push_back(co_await build);
    co_return textures;
}

std::span<const AdSurfacePtr> OrbiqInGameAds::ShownSurfaces(const OrbiqInGameAdTextureInfoData& info, int surfaceCount)
{
    const std::span<const AdSurfacePtr> surfaces = info.surfaces();
    // A negative count becomes 0 before it turns unsigned; otherwise -1 would become a huge number
    // and select every surface. AllSurfaces is cut down to the length of the list.
    return surfaces.first(std::min<size_t>(surfaces.size(), std::max(surfaceCount, 0)));
}

bool OrbiqInGameAds::CheckRegion(PixelRect region, Vec2i textureSize)
{
    // The sum is made in 64 bits, because a start and a length near the int maximum would overflow
    // as int. In a texture 512 wide, x 256 with width 256 ends at 512 and fits; width 257 does
    // not.
    const auto fits = [](int64_t start, int64_t length, int64_t limit) {
        return start >= 0 && length > 0 && start + length <= limit;
    };
    if (fits(region.x, region.width, textureSize.x) && fits(region.y, region.height, textureSize.y))
        return true;
    Log::Warning("Region {0} out of bounds ({1}x{2}).", AtlasBuild::RegionText(region), textureSize.x, textureSize.y);
    return false;
}

// Keeping and destroying

AdTexturesPtr OrbiqInGameAds::GetExistingInGameAdTextures(const OptionalText& textureId)
{
    // Searches from the back, as sets are appended. Without an id nothing matches, not even a set
    // whose record has none either.
    const auto newest =
        std::find_if(InternalInGameAdTextures.rbegin(), InternalInGameAdTextures.rend(),
                     [&](const AdTexturesPtr& set) { return textureId && set->TextureInfo->textureId() == textureId; });
    return newest == InternalInGameAdTextures.rend() ? nullptr : *newest;
}

// Taking the pointer by value keeps the set alive through the erase. Others may still hold the set
// afterwards, but its textures have been given back and are no longer theirs to use.
void OrbiqInGameAds::DestroyInGameAdTextures(AdTexturesPtr inGameAdTextures)
{
    RequireArgument(inGameAdTextures, "inGameAdTextures");
    int index = 0;
    for (const OrbiqInGameAdTextureWithAssets& entry : inGameAdTextures->TexturesWithAssets)
        DestroyTexture(entry.Texture, inGameAdTextures->TextureInfo->textureId().value_or(""), index++);
    std::erase(InternalInGameAdTextures, inGameAdTextures);
}

void OrbiqInGameAds::DestroyTexture(Handle<Texture> texture, const std::string& textureId, int index)
{
    if (!texture)
        return;

    // Described before it is given back, because Release may destroy the texture at once.
    const std::string description = DescribeTexture(texture);
    const auto connection = OrbiqConnectInternal::baseInstance;
    // The owner decides how a texture goes. The pool is asked first, then the cache, which owns a
    // creative's picture that serves directly as ad texture. Without a connection there is no
    // cache to ask.
    if (TexturePool.IsCreatedFromPool(texture)) {
        TexturePool.Release(texture);
        LogIf(OrbiqInGameAdsLogFlags::DestroyTexture, ReleaseColor,
              fmt::format("Released created in-game ad texture '{0}' [{1}]: {2}. {3}", textureId, index, description,
                          TexturePool.GetCurrentMemoryString()));
    } else if (connection && connection->assetCache->IsTextureFromCache(texture)) {
        connection->assetCache->ReleaseTexture(texture, false);
        LogIf(
            OrbiqInGameAdsLogFlags::DestroyTexture, ReleaseColor,
            fmt::format("Released asset used as in-game ad texture '{0}' [{1}]: {2}.", textureId, index, description));
    } else {
        DestroyNow(texture);
    }
}

// Settings

void OrbiqInGameAds::SetImpressionUserId(const OptionalText& userId)
{
    InternalImpressionUserId = userId;
    LogIf(OrbiqInGameAdsLogFlags::SetImpressionUserId, SettingColor,
          "Set impression user ID: " + (IsNullOrEmpty(userId) ? "(No user ID)" : *userId));
}

void OrbiqInGameAds::SetImpressionCameras(std::vector<Handle<Camera>> cameras)
{
    // Empty handles are dropped first, since the loop below reads each camera's name.
    // SetImpressionCamera with a null camera thus leaves an empty list.
    std::erase_if(cameras, [](Handle<Camera> camera) { return !camera; });
    std::vector<std::string> names;
    for (const Handle<Camera> camera : cameras)
        names.push_back(camera->Name());
    InternalImpressionCameras = std::move(cameras);
    LogIf(OrbiqInGameAdsLogFlags::SetImpressionCameras, SettingColor,
          "Set impression cameras: " + (names.empty() ? "(No cameras)" : Text::Join(names, ", ")));
}

int64_t OrbiqInGameAds::TextureMemoryLimit()
{
    return TexturePool.AllocatedMemoryLimit();
}

// A value below the pool's limit takes that limit down too, and raising this one later does not
// bring it back up.
void OrbiqInGameAds::TextureMemoryLimit(int64_t bytes)
{
    TexturePool.SetAllocatedMemoryLimit(bytes);
}

int64_t OrbiqInGameAds::TexturePoolMemoryLimit()
{
    return TexturePool.PooledMemoryLimit();
}

// Throws for a value above TextureMemoryLimit, so to raise both, raise that one first: from 256
// and 128 MB, a pool limit of 300 MB is refused until the total allows it.
void OrbiqInGameAds::TexturePoolMemoryLimit(int64_t bytes)
{
    TexturePool.SetPooledMemoryLimit(bytes);
}

int64_t OrbiqInGameAds::AllocatedTextureMemory()
{
    return TexturePool.AllocatedMemory();
}

std::string OrbiqInGameAds::DescribeTexture(Handle<Texture> texture)
{
    return texture ? fmt::format("'{0}' ({1}x{2})", texture->Name(), texture->Width(), texture->Height()) : "null";
}

void OrbiqInGameAds::LogIf(OrbiqInGameAdsLogFlags flag, std::string_view color, std::string_view text)
{
    LogUtils::ConditionalLog(LogFlags, flag, color, "OrbiqInGameAds", text);
}

} // namespace VantrixOrbiqSDK
