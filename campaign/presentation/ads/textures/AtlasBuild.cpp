/*
 * Produces one texture of an in-game ad set, together with the assets that it shows. `Run` first
 * tries to use a creative's own texture as it is, when a single surface covers the whole area and
 * no mip levels are wanted. Otherwise `Compose` takes a texture from the pool, fetches one
 * creative for each surface and has `Draw` place them in their regions. Fetched textures must be
 * released again, except one that is used directly, and a pooled texture returns to the pool if
 * nothing comes of it.
 */
#include "campaign/presentation/ads/textures/AtlasBuild.h"

#include "campaign/client/textures/TextureUtils.h"
#include "campaign/presentation/ads/textures/Texture2DPool.h"
#include "platform/base/Enum.h"

namespace VantrixOrbiqSDK {

using Entry = OrbiqInGameAdTextureWithAssets;

// The build is taken by value, so the coroutine owns its data while it is suspended. Failures are
// logged and end in an empty entry, so callers have to check for a texture.
Task<Entry> OrbiqInGameAds::AtlasBuild::Run(AtlasBuild build)
{
    try {
        // An entry, even an empty one, is final. No value means that the picture has the wrong
        // size and has to be drawn into an atlas.
        if (!build._mipChain && build.HasOneSurfaceThatFillsIt())
            if (const std::optional<Entry> entry = co_await build.TryUseDirectly())
                co_return *entry;
        co_return co_await build.Compose();
    } catch (...) {
        LogCaughtException();
    }
    co_return {};
}

std::string OrbiqInGameAds::AtlasBuild::RegionText(PixelRect region)
{
    return fmt::format("(x:{}, y:{}, width:{}, height:{})", region.x, region.y, region.width, region.height);
}

// The task finishes when the texture callback arrives, or at once with null if the surface has no
// asset at this index, so that waiting for it does not hang.
OrbiqInGameAds::AtlasBuild::Fetch OrbiqInGameAds::AtlasBuild::StartFetch(const AdSurfacePtr& surface) const
{
    const TaskSource<Handle<Texture>> picture;
    const AdAssetPtr asset = TryGetItem(surface->assets(), _index);
    if (asset)
        asset->GetTexture(asset->campaignId(),
                          [picture](const OptionalText&, Handle<Texture> texture) { picture.Finish(texture); });
    else
        picture.Finish(nullptr);
    return {surface, asset, picture.GetTask()};
}

bool OrbiqInGameAds::AtlasBuild::HasOneSurfaceThatFillsIt() const
{
    if (_surfaces.size() != 1)
        return false;
    const PixelRect& region = _surfaces.front()->textureRegion();
    // For a size of 1024x512, the region must start at 0,0 and measure exactly 1024x512. A region
    // of 512x512 needs an atlas.
    return region.x == 0 && region.y == 0 && Vec2i(region.width, region.height) == _size;
}

Task<std::optional<Entry>> OrbiqInGameAds::AtlasBuild::TryUseDirectly() const
{
    const Fetch fetch = StartFetch(_surfaces.front());
    // Only logged, and named by the server.
    const std::string surfaceId = Log::Outside(fetch.surface->surfaceId().value_or(""));
    const std::string region = RegionText(fetch.surface->textureRegion());
    if (!fetch.asset) {
        Log::Warning("No asset found for surface '{0}' {1} of {2} ({3})", surfaceId, region, _textureId, _index);
        co_return Entry{};
    }

    const Handle<Texture> picture = co_await fetch.picture;
    if (picture && picture->Size() == _size) {
        LogIf(OrbiqInGameAdsLogFlags::CreateTexture, "#CCFFCC",
              fmt::format("Using asset as in-game ad texture '{0}' [{1}]: {2}.", _textureId, _index,
                          DescribeTexture(picture)));
        // The asset's texture is not released here, because the entry goes on using it.
        co_return Entry{picture, {fetch.asset}};
    }

    // Noted before the release, so that the answer does not depend on what releasing does to the
    // texture.
    const bool isMissing = !picture;
    fetch.asset->ReleaseTexture();
    // A picture of the wrong size was released above, so `Compose` fetches it anew.
    if (!isMissing)
        co_return std::nullopt;
    Log::Warning("Could not get texture for asset in surface '{0}' {1} of {2} ({3})", surfaceId, region, _textureId,
                 _index);
    co_return Entry{};
}

Task<Entry> OrbiqInGameAds::AtlasBuild::Compose() const
{
    const auto hasCreative = [this](const AdSurfacePtr& surface) {
        return TryGetItem(surface->assets(), _index) != nullptr;
    };
    if (std::ranges::none_of(_surfaces, hasCreative)) {
        Log::Warning("No assets found for any of the {0} surfaces of {1} ({2})", _surfaces.size(), _textureId, _index);
        co_return {};
    }
    // The pool's budget is asked first, so that an atlas without room fetches and draws nothing. Mip levels are worked
    // out from the pixels, so a texture that has them must be readable until it is filled.
    const Handle<Texture> pooled = TexturePool.Get(_size.x, _size.y, TextureFormat::RGBA32, _mipChain, _mipChain);
    if (!pooled)
        co_return {};

    // All fetches are started before the first is awaited, so they can overlap instead of running
    // one after another.
    std::vector<Fetch> fetches;
    for (const AdSurfacePtr& surface : _surfaces)
        fetches.push_back(StartFetch(surface));
    for (const Fetch& fetch : fetches)
        co_await fetch.picture;

    Entry entry;
    Guarded([&] { entry = Draw(fetches, pooled); });
    // `Draw` sets the texture near its end, so an entry without one means that the drawing did not
    // complete, and the pooled texture is given back.
    if (!entry.Texture)
        TexturePool.Release(pooled);
    // The pictures are needed until `Draw` has copied their pixels, so they are released after it.
    // This also happens when drawing failed.
    for (const Fetch& fetch : fetches)
        if (fetch.asset)
            fetch.asset->ReleaseTexture();
    co_return entry;
}

Entry OrbiqInGameAds::AtlasBuild::Draw(const std::vector<Fetch>& fetches, Handle<Texture> pooled) const
{
    // Drawing goes to a temporary texture of the same size as the pooled one, which receives the
    // finished pixels in a single copy.
    const TextureUtils::TemporaryRenderTextureScope scope(_size.x, _size.y);
    Texture& atlas = *scope.RenderTexture;
    atlas.SetName(fmt::format("{0}_{1}_Atlas({2})_{3}x{4}", _textureId, _index, fetches.size(), _size.x, _size.y));
    if (LogDebug)
        Log::Info("Drawing {0} surface assets into '{1}'", fetches.size(), atlas.Name());
    // Areas outside the regions, and regions whose asset could not be drawn, stay black.
    atlas.Fill(Color::Black);

    Entry entry;
    // A failed asset does not stop the others. If the second of three fails, the entry lists two
    // assets, so positions in that list need not match surface indices.
    for (size_t i = 0; i < fetches.size(); ++i)
        if (fetches[i].asset && DrawAsset(fetches[i], i, atlas))
            entry.AssetsInTexture.push_back(fetches[i].asset);

    std::ranges::copy(atlas.Pixels(), pooled->EditPixels().begin());
    // Readability is given up after the pixels are written, since `EditPixels` needs it before.
    TexturePool.MarkNoLongerReadable(pooled);
    pooled->SetName(atlas.Name());
    entry.Texture = pooled;
    LogIf(OrbiqInGameAdsLogFlags::CreateTexture, "#CCFFFF",
          fmt::format("Created in-game ad texture '{0}' [{1}]: {2}. {3}", _textureId, _index, DescribeTexture(pooled),
                      TexturePool.GetCurrentMemoryString()));
    return entry;
}

bool OrbiqInGameAds::AtlasBuild::DrawAsset(const Fetch& fetch, size_t surfaceIndex, Texture& target)
{
    // The result is read without waiting, so the fetch must have finished, as `Compose` ensures.
    const Handle<Texture> picture = fetch.picture.Result();
    // Only logged, and named by the server.
    const std::string surfaceId = Log::Outside(fetch.surface->surfaceId().value_or(""));
    const PixelRect region = fetch.surface->textureRegion();
    if (!picture) {
        Log::Warning("Could not get texture for asset {0} in surface '{1}' {2} of '{3}'", surfaceIndex, surfaceId,
                     RegionText(region), target.Name());
        return false;
    }

    if (LogDebug)
        Log::Info(fmt::format("Drawing asset {0} '{1}' ({2}x{3})", surfaceIndex, Log::Outside(picture->Name()),
                              picture->Width(), picture->Height()) +
                  fmt::format(" into surface '{0}' {1}, filterMode: {2}", surfaceId, RegionText(region),
                              EnumName(picture->Filter())));
    // A region that fails the check against the atlas size is skipped, and its asset is not listed
    // as shown.
    if (!CheckRegion(region, target.Size()))
        return false;
    target.Overlay(*picture, region);
    return true;
}

} // namespace VantrixOrbiqSDK
