/*
 * Checks the texture helpers: memory sizes, fitting a picture between bars, decoding Base64 PNGs,
 * and searching materials for a texture or shader. Expected values are worked out by hand or
 * compared pixel by pixel, and the log is checked wherever a helper reports instead of failing.
 */
#include "campaign/client/NumberUtils.h"
#include "campaign/client/textures/OrbiqRenderTextures.h"
#include "campaign/client/textures/OrbiqTextureTransitionUtils.h"
#include "campaign/client/textures/PNGUtils.h"
#include "campaign/client/textures/TextureUtils.h"
#include "platform/base/Base64.h"
#include "tests/campaign/client/ClientWorld.h"

namespace VantrixOrbiqSDK {
namespace {

using namespace testing;

using namespace TextureUtils;
using Textures = ClientTest;

TEST_F(Textures, SizesAreWorkedOutFromFormatAndLevels)
{
    // Ten levels from 512 down to 1 hold 349525 pixels, at 4 bytes each.
    EXPECT_EQ(GetTextureMemorySize(512, 512, TextureFormat::RGBA32, true), 1398100);
    EXPECT_EQ(GetTextureMemorySize(512, 512, TextureFormat::RGBA32, false), 1048576);
    // At 4 bits a pixel the levels 4x1, 2x1 and 1x1 take 16, 8 and 4 bits; each is rounded down to
    // whole bytes.
    EXPECT_EQ(GetTextureMemorySize(4, 1, TextureFormat::DXT1, true), 2 + 1 + 0);
    // 2^60 pixels of 16 bytes make 2^64, so the result is capped instead of overflowing.
    EXPECT_EQ(GetTextureMemorySize(1 << 30, 1 << 30, TextureFormat::RGBAFloat, 1), INT64_MAX);
    // Asks for each named format, so that one without an entry would add an error to the single
    // one expected below.
    for (const Enumerator& format : Enumerators<TextureFormat>())
        GetTextureBitsPerPixel(static_cast<TextureFormat>(format.value));
    EXPECT_EQ(GetTextureBitsPerPixel(TextureFormat{999}), 32);
    EXPECT_THAT(log.Errors(), ElementsAre("GetTextureBitsPerPixel does not support format: 999. Defaulting to 32."));

    // Negative input gives 1, 1 and no bits. INT32_MAX rounds up only to 2^30, the largest power
    // of two an int can hold.
    for (const auto [n, ceil, floor, bits] :
         {std::array{-5, 1, 1, 0}, {64, 64, 64, 1}, {67, 128, 64, 3}, {INT32_MAX, 1 << 30, 1 << 30, 31}})
        EXPECT_THAT((std::array{NumberUtils::CeilToPowerOfTwo(n), NumberUtils::FloorToPowerOfTwo(n),
                                NumberUtils::GetPopCount(n)}),
                    ElementsAre(ceil, floor, bits));
    EXPECT_EQ(ConvertToUVRegion({512, 256}, {128, 0, 256, 256}), Vec4(0.25, 0, 0.5, 1));
}

TEST_F(Textures, APictureIsFittedBetweenBars)
{
    // 100x50 in 100x100 leaves 50 rows, so 25 on each side. 1000x1 in 10x5 would shrink to a
    // height of 0.01, but at least one row is drawn.
    const std::tuple<Vec2i, Vec2i, Rect> cases[] = {
        {{100, 50}, {100, 100}, {0, 25, 100, 50}},
        {{100, 50}, {200, 50}, {50, 0, 100, 50}},
        {{1000, 1}, {10, 5}, {0, 2, 10, 1}},
    };
    for (const auto& [sourceSize, size, drawn] : cases) {
        const auto source = Asset::Create<Texture>(sourceSize.x, sourceSize.y);
        FillTexture(source, Color::Red);
        // Point filtering keeps the colours unmixed, so each pixel can be compared exactly.
        const Handle<Texture> fitted = FitTexture(source, size, ETextureFilter::POINT, Color::Blue);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                ASSERT_EQ(fitted->Pixel(x, y), drawn.Contains(Vec2(x, y)) ? Color::Red : Color::Blue) << x << ", " << y;
        EXPECT_EQ(source->Filter(), ETextureFilter::BILINEAR);
    }
    EXPECT_EQ(FitTexture(nullptr, {4, 2}, ETextureFilter::POINT, Color::Blue)->Name(), "_4x2");
    EXPECT_THROW(FitTexture(nullptr, {4, 0}, ETextureFilter::POINT, Color::Blue), ArgumentError);
}

TEST_F(Textures, Base64IsReadWithoutItsPrefixTooAndRubbishGivesNothing)
{
    EXPECT_TRUE(PNGUtils::CreateTextureFromBase64PNG(Base64::Encode(*ContentPack::Read("campaign/qr_code.png"))));
    for (const char* rubbish : {"", "data:image/png;base64,!!", "AAAA"})
        EXPECT_FALSE(PNGUtils::CreateTextureFromBase64PNG(rubbish));
    // Only the second input warns, and its 24 bytes include the prefix. "AAAA" is valid Base64 but
    // no PNG, and gives nothing without a warning.
    EXPECT_THAT(log.Warnings(), ElementsAre("A picture of 24 bytes is not valid Base64, and shows nothing."));
}

TEST_F(Textures, MaterialsAreSearchedForATextureAndTheTransitionShader)
{
    using namespace OrbiqTextureTransitionUtils;
    OrbiqRenderTextures::LogFlags = OrbiqRenderTexturesLogFlags::Destroy;
    const auto target = OrbiqRenderTextures::CreateRenderTexture(8, 4);
    const Handle<Material> materials[] = {nullptr, Asset::Create<Material>(),
                                          Asset::Create<Material>(Shader::Find(TextureTransitionShaderName))};
    EXPECT_FALSE(IsTextureUsedByAnyMaterial(target, materials));
    materials[2]->SetTexture("_Tex2", CreateSprite(target)->GetTexture());
    EXPECT_TRUE(IsTextureUsedByAnyMaterial(target, materials));
    // The search passes the null material to the predicate first, so it has to accept null.
    EXPECT_EQ(std::ranges::find_if(materials, IsUsingTextureTransitionShader), &materials[2]);

    OrbiqRenderTextures::DestroyRenderTexture(target);
    // The handle is checked after a step, once the destruction has taken effect.
    Step();
    EXPECT_FALSE(target);
    EXPECT_EQ(log.Count("RenderTexture 8x4."), 1);
}

} // namespace
} // namespace VantrixOrbiqSDK
