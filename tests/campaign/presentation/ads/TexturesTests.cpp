/*
 * Tests how a server record becomes textures: drawing creatives into regions, sharing memory
 * through a pool, and loading whole replies with the loader component. Build() and Info() turn
 * record text into sets, Serve() supplies a reply, and pixels, memory counts and requests for
 * pictures show what happened. The creative cache and the texture pool count their memory
 * separately, and several tests tell from these two counts whether a creative was drawn, held or
 * given back.
 */
#include "campaign/presentation/ads/OrbiqInGameAdLoader.h"
#include "campaign/presentation/ads/textures/OrbiqTestInGameAds.h"
#include "campaign/presentation/ads/textures/Texture2DPool.h"
#include "tests/campaign/presentation/ads/AdWorld.h"

namespace VantrixOrbiqSDK {
namespace {

using AdTextures = AdTest;
using AdLoader = AdTest;
using Flags = OrbiqInGameAdTextureFlags;

constexpr int64_t MB = 1024 * 1024;

TEST_F(AdTextures, ShowEachSurfacesCreativeInItsRegionAndLeaveTheRestBlack)
{
    // There are as many textures as the longest list of creatives, here three. 100x40 is rounded
    // up to 128x64, and a surface with fewer creatives leaves its region black in the later
    // textures.
    const auto set = Build({100, 40},
                           {Surface({0, 0, 30, 40}, {"red", "lost", "blue"}), Surface({50, 20, 50, 20}, {"blue"}),
                            Surface({30, 0, 20, 20}, {})},
                           Flags::UsePowerOfTwoTexture);

    const auto& entries = set->TexturesWithAssets;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Texture->Size(), Vec2i(128, 64));
    // These pixels lie at the edges of the regions: (29, 39) is the last one of the first region,
    // (50, 20) the first one of the second, and (50, 19) is just outside.
    EXPECT_EQ(entries[0].Texture->Pixel(29, 39), Color::Red);
    EXPECT_EQ(entries[0].Texture->Pixel(50, 20), Color::Blue);
    EXPECT_EQ(entries[0].Texture->Pixel(50, 19), Color::Black);
    EXPECT_EQ(entries[1].Texture->Pixel(10, 10), Color::Black);
    EXPECT_EQ(entries[2].Texture->Pixel(10, 10), Color::Blue);
    EXPECT_EQ(entries[2].Texture->Pixel(60, 30), Color::Black);
    // The first argument is the surface and the second the texture. "lost" stands at index 1 and
    // was not drawn.
    EXPECT_TRUE(set->GetShownAsset(0, 2));
    EXPECT_FALSE(set->GetShownAsset(0, 1));

    // A limit of 0 empties the cache of whatever nobody holds, so a creative still in use would
    // show up in the count.
    connection->assetCache->TextureCacheMemoryLimit(0);
    EXPECT_EQ(connection->assetCache->UsedTextureMemory(), 0) << "every creative has been given back";
}

TEST_F(AdTextures, UseACreativeThatFitsAsItIsAndHoldItUntilTheSetIsDestroyed)
{
    const auto stretched = Build({32, 32}, {Surface({0, 0, 32, 32}, {"red"})});
    const int64_t allocated = OrbiqInGameAds::AllocatedTextureMemory();
    // The creative fills this texture exactly and is used directly, so the pool's count stays at
    // the 4096 bytes of the 32x32 set.
    const auto direct = Build({64, 64}, {Surface({0, 0, 64, 64}, {"red"})});
    const Handle<Texture> texture = direct->TexturesWithAssets.at(0).Texture;

    EXPECT_EQ(allocated, 32 * 32 * 4);
    EXPECT_EQ(OrbiqInGameAds::AllocatedTextureMemory(), allocated);
    // The set holds on to the creative, so emptying the cache must not destroy it. It goes when
    // the set does.
    connection->assetCache->TextureCacheMemoryLimit(0);
    EXPECT_TRUE(texture);

    OrbiqInGameAds::DestroyInGameAdTextures(direct);
    EXPECT_FALSE(texture);
    // Both sets have the id "T", and destroying one must leave the other registered.
    EXPECT_EQ(OrbiqInGameAds::GetExistingInGameAdTextures("T"), stretched);
}

TEST_F(AdTextures, RefuseTheServersImpossibleSizesAndRegions)
{
    // The cases are an empty side, two areas that are too large, and one side that is a single
    // pixel over the limit.
    for (const Vec2i& size :
         {Vec2i(0, 100), Vec2i(100000, 100000), Vec2i(8192, 8192), Vec2i(Texture::LARGEST_PICTURE_SIDE + 1, 1)}) {
        log.Clear();
        EXPECT_TRUE(Build(size, {Surface({0, 0, 1, 1}, {"red"})})->TexturesWithAssets.empty());
        EXPECT_TRUE(log.Has("Invalid texture size"));
    }
    EXPECT_EQ(Hits("/red.png"), 0) << "for a texture that is never built";
    // In order: x + width exceeds what an int can hold, the width is 0, the size is negative, the
    // region starts left of the texture, and it ends at 33 of 32 rows.
    for (const PixelRect region :
         {PixelRect{INT_MAX, 0, 10, 10}, {5, 5, 0, 10}, {10, 10, -5, -5}, {-1, 0, 9, 9}, {0, 30, 9, 3}}) {
        log.Clear();
        EXPECT_FALSE(Build({32, 32}, {Surface(region, {"red"})})->GetShownAsset(0, 0));
        EXPECT_TRUE(log.Has("out of bounds (32x32)."));
    }

    const auto info = Info(Record({8, 8}, {}));
    // Wrong data from the server is logged and skipped, whereas wrong arguments from the caller
    // throw. Result() passes the exception on.
    EXPECT_THROW(OrbiqInGameAds::CreateInGameAdTexturesAsync(info, {}, 5, Flags::None).Result(), ArgumentError);
    EXPECT_THROW(OrbiqInGameAds::CreateInGameAdTextureAsync(nullptr, {}, Flags::None).Result(), ArgumentError);
}

TEST_F(AdTextures, TakeTheirRoomInThePoolBeforeAnyCreativeIsDrawnForThem)
{
    // A 32x32 texture needs 4096 bytes, one more than the limit allows.
    OrbiqInGameAds::TextureMemoryLimit(32 * 32 * 4 - 1);
    const auto set = Build({32, 32}, {Surface({0, 0, 16, 16}, {"red"}), Surface({16, 16, 16, 16}, {"blue"})});

    EXPECT_FALSE(set->TexturesWithAssets.at(0).Texture);
    EXPECT_TRUE(log.Has("Failed to allocate 32x32 texture."));
    EXPECT_EQ(connection->assetCache->UsedTextureMemory(), 0) << "no creative was fetched to be drawn";
    EXPECT_EQ(OrbiqInGameAds::AllocatedTextureMemory(), 0);
    // The limit is shared and has to be put back for the tests that follow.
    OrbiqInGameAds::TextureMemoryLimit(256 * MB);
}

TEST_F(AdTextures, AreReusedUnlessTheyHaveMipmaps)
{
    const auto info = Info(Record({16, 16}, {Surface({0, 0, 16, 16}, {"red"})}));
    // The order matters. The plain texture stays in the pool with its 1024 bytes, and the same
    // count after the second round shows that the one with mipmaps was destroyed.
    for (const Flags flags : {Flags::None, Flags::GenerateMipmaps}) {
        Handle<Texture> made;
        OrbiqInGameAds::CreateInGameAdTextureAsync(
            info, [&](const AdTextureInfoPtr&, Handle<Texture> texture) { made = texture; }, flags);
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(made); }));
        OrbiqInGameAds::DestroyInGameAdTexture(made);
        EXPECT_EQ(static_cast<bool>(made), flags == Flags::None);
        EXPECT_EQ(OrbiqInGameAds::AllocatedTextureMemory(), 16 * 16 * 4);
    }
}

TEST_F(AdTextures, StayWithinTheBudgetByEvictingTheKindAskedForLongestAgo)
{
    OrbiqInGameAds::Texture2DPool pool;
    const auto get = [&](int width, int height) {
        // The step puts each request at a later time, so that the pool can tell which size was
        // asked for longest ago.
        Step();
        return pool.Get(width, height, TextureFormat::RGBA32, false, false);
    };
    pool.SetAllocatedMemoryLimit(12 * MB);
    EXPECT_THROW(pool.SetPooledMemoryLimit(13 * MB), ArgumentError);
    pool.SetPooledMemoryLimit(10 * MB);

    // Both sizes take 4 MB at four bytes a pixel, which makes 8 of 12 MB, or 67%.
    const auto old = get(1024, 1024), recent = get(2048, 512);
    pool.Release(recent);
    pool.Release(old);
    EXPECT_EQ(pool.GetCurrentMemoryString(), "8/12 MB (67%) used, 8/10 MB pooled");

    EXPECT_TRUE(get(512, 2048));
    // The 1024x1024 texture was given back last but asked for first, and it is the one evicted.
    // The time of the request counts, not that of the release.
    EXPECT_FALSE(old);
    EXPECT_EQ(get(2048, 512), recent);
    EXPECT_TRUE(get(1024, 1024));
    // Three textures of 4 MB are now in use and fill the 12 MB. With nothing left to evict, a
    // fourth has to fail.
    EXPECT_FALSE(get(1024, 1024));
    EXPECT_TRUE(log.Has("Failed to allocate 1024x1024 texture. Texture size 4 MB exceeds maximum memory limit."));
}

TEST_F(AdTextures, ForTestsCycleThroughTheConnectionsPicturesAndAreKept)
{
    connection->TestAdInfos = {{nullptr, Color::Red}, {nullptr, Color::Blue}};
    const auto texture = OrbiqTestInGameAds::GetTestInGameAdTexture({4, 2}, 5);
    // With two pictures, index 5 gives 5 % 2 = 1, the blue one. The index -3 below gives the first
    // picture.
    EXPECT_EQ(texture->Pixel(0, 0), Color::Blue);
    EXPECT_EQ(OrbiqTestInGameAds::GetTestInGameAdTexture({4, 2}, 5), texture);
    DestroyNow(texture);
    EXPECT_TRUE(OrbiqTestInGameAds::GetTestInGameAdTexture({4, 2}, 5));
    EXPECT_EQ(OrbiqTestInGameAds::GetTestInGameAdTexture({4, 2}, -3)->Pixel(0, 0), Color::Red);
}

TEST_F(AdLoader, ReportsEveryLoadOnceHoweverItEnds)
{
    const auto loader = Add<OrbiqInGameAdLoader>();
    std::vector<std::string> reports;
    const auto load = [&] {
        loader->LoadInGameAds("asked", {"T"}, [&](const OptionalText& user, bool success) {
            reports.push_back(fmt::format("{} {}", user.value(), success));
        });
    };
    const std::string emptyTestCreative =
        Record({8, 8}, {"{'surface_width':8,'surface_height':8,'surface_asset':{'use_test_texture':'true'}}"});
    const std::pair<std::string, std::string> cases[] = {
        {"1000,'data':[" + Record({8, 8}, {Surface({0, 0, 8, 8}, {"red"})}) + "," + emptyTestCreative + "]",
         "named true"},
        {"1000,'data':[]", "named true"},
        {"1011,'message':'resting'", "asked false"},
    };
    for (const auto& [reply, report] : cases) {
        Serve("{'user_id':'named','response_code':" + reply + "}");
        reports.clear();
        load();
        // The second call replaces the first while it is under way. The first must still report
        // failure, with the id that was asked for.
        load();
        // A timeout needs no check of its own, as the list compared below would then be too short.
        StepUntil([&] { return reports.size() == 2; });
        EXPECT_THAT(reports, testing::ElementsAre("asked false", report)) << reply;
    }
    // The last case is a failed load, and even that clears away what the earlier loads built.
    EXPECT_FALSE(OrbiqInGameAds::GetExistingInGameAdTextures("T")) << "a load destroys the sets of the one before";
}

TEST_F(AdLoader, BuildsOnlyTheTexturesAskedForOnceEachAndOnlyTheSurfacesShown)
{
    const auto record = [&](const std::string& id, const std::string& creative) {
        return Text::Replace(Record({16, 8}, {Surface({0, 0, 8, 8}, {creative}), Surface({8, 0, 8, 8}, {"blue"})}),
                             "'T'", "'" + id + "'");
    };
    // Of the three records, the second "T" is a duplicate and "U" was not asked for, so two are
    // ignored and no green picture is fetched.
    Serve("{'response_code':1000,'data':[" + record("T", "red") + "," + record("T", "green") + "," +
          record("U", "green") + "]}");
    const auto loader = Add<OrbiqInGameAdLoader>();
    // Leaves out the second surface, x from 8 to 16, so pixel (12, 4) stays black and blue is not
    // fetched either.
    loader->ShownSurfaceCount = 1;
    bool isLoaded = false;
    loader->LoadInGameAds("u", {"T"}, [&](const OptionalText&, bool success) { isLoaded = success; });
    ASSERT_TRUE(StepUntil([&] { return isLoaded; }));

    const auto set = OrbiqInGameAds::GetExistingInGameAdTextures("T");
    ASSERT_EQ(set->TexturesWithAssets.size(), 1u);
    EXPECT_EQ(set->TexturesWithAssets[0].Texture->Pixel(4, 4), Color::Red);
    EXPECT_EQ(set->TexturesWithAssets[0].Texture->Pixel(12, 4), Color::Black);
    EXPECT_FALSE(OrbiqInGameAds::GetExistingInGameAdTextures("U"));
    EXPECT_EQ(Hits("/green.png") + Hits("/blue.png"), 0);
    EXPECT_TRUE(log.Has("Ignoring 2 of 3 in-game ad textures"));
}

TEST_F(AdLoader, LeavesNothingBehindWhenItIsDestroyedDuringABuild)
{
    Serve("{'response_code':1000,'data':[" + Record({8, 8}, {Surface({0, 0, 8, 8}, {"red"})}) + "]}");
    const auto loader = Add<OrbiqInGameAdLoader>();
    loader->LoadInGameAds("u", {"T"}, [] { FAIL(); });
    // This message marks the moment when the reply has been read and the textures are being made.
    ASSERT_TRUE(StepUntil([&] { return log.Has("Creating textures for 1 entries."); }));
    DestroyNow(loader);

    // The build goes on without its loader and still takes memory, but no set may be registered
    // and the callback must not run.
    ASSERT_TRUE(StepUntil([] { return OrbiqInGameAds::AllocatedTextureMemory() > 0; }));
    EXPECT_FALSE(OrbiqInGameAds::GetExistingInGameAdTextures("T"));
}

} // namespace
} // namespace VantrixOrbiqSDK
