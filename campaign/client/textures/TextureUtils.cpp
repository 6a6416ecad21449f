/*
 * Estimates texture memory, fits pictures into a given size, and offers small helpers for sprites,
 * materials and filters. The memory overloads all end in the one that takes bits per pixel and
 * sums the mip levels. `FitTexture` computes a centred area with `FittedArea` and has `DrawScaled`
 * copy the source there through a temporary render texture. Scope objects put back the filter and
 * the active target afterwards.
 */
#include "campaign/client/textures/TextureUtils.h"

#include "campaign/client/Arguments.h"
#include "platform/base/Enum.h"
#include "platform/base/Text.h"

#include <bit>

namespace VantrixOrbiqSDK {

namespace TextureUtils {
namespace {

PixelRect FittedArea(Vec2i source, Vec2i size)
{
    const float aspect = static_cast<float>(source.x) / static_cast<float>(source.y);
    Vec2i drawn = size;
    // A target wider than the source is filled in height, otherwise in width. A 200x100 source in
    // 100x100 has aspect 2, so it is drawn 100x50 at (0, 25). The minimum of 1 keeps a very thin
    // picture from vanishing.
    if (static_cast<float>(size.x) / static_cast<float>(size.y) > aspect)
        drawn.x = std::max(Math::RoundToInt(aspect * static_cast<float>(size.y)), 1);
    else
        drawn.y = std::max(Math::RoundToInt(1 / aspect * static_cast<float>(size.x)), 1);
    return {Math::RoundToInt((size.x - drawn.x) * 0.5), Math::RoundToInt((size.y - drawn.y) * 0.5), drawn.x, drawn.y};
}

void DrawScaled(Handle<Texture> source, ETextureFilter filter, Texture& destination, PixelRect area)
{
    // The scopes end in reverse order: the previous target becomes active again before the
    // temporary texture is destroyed, and the source's filter is restored last.
    const FilterModeScope sourceFilter(source, filter);
    const TemporaryRenderTextureScope scaled(area.width, area.height);
    const ActiveRenderTextureScope target(scaled.RenderTexture);
    scaled.RenderTexture->SetFilter(filter);
    scaled.RenderTexture->Blit(*source);
    // Reads the active render texture, which is `scaled` only while `target` lives.
    destination.Blit(*ActiveRenderTextureScope::Active(), area);
}

} // namespace

FilterModeScope::FilterModeScope(Handle<Texture> texture, ETextureFilter filter) : _texture(texture)
{
    if (!_texture)
        return;
    _previous = _texture->Filter();
    _texture->SetFilter(filter);
}

FilterModeScope::~FilterModeScope()
{
    if (_texture)
        _texture->SetFilter(_previous);
}

int64_t GetTextureMemorySize(const Texture& texture)
{
    // Counts 32 bits per pixel whatever format the texture really has.
    return GetTextureMemorySize(texture.Width(), texture.Height(), TextureFormat::RGBA32, texture.MipmapCount());
}

int64_t GetTextureMemorySize(int width, int height, TextureFormat format, int mipmapCount)
{
    return GetTextureMemorySize(width, height, GetTextureBitsPerPixel(format), mipmapCount);
}

// The last argument's type picks the overload: for 256x256, `true` counts the full chain of 9
// levels, while the integer 1 counts one.
int64_t GetTextureMemorySize(int width, int height, TextureFormat format, bool mipChain)
{
    return GetTextureMemorySize(width, height, format, mipChain ? GetMipMapChainCount(width, height) : 1);
}

int64_t GetTextureMemorySize(int width, int height, int bitsPerPixel, int mipmapCount)
{
    double bytes = 0;
    for (int level = 0; level < mipmapCount; ++level) {
        // Each level is cut to whole bytes before it is added, and the sides then halve but stay
        // at least 1. A 4x4 texture at 32 bits with three levels gives 64 + 16 + 4 = 84. Working
        // in double keeps the product from overflowing an int.
        bytes += std::trunc(static_cast<double>(bitsPerPixel) * height * width / 8);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return Math::ToLong(bytes);
}

std::string B2MB(int64_t bytes)
{
    // This is 104857 after integer division. For 1572864 bytes the quotient is 15, which gives
    // 1.5.
    constexpr int64_t tenthOfMegabyte = 1024 * 1024 / 10;
    return Text::RoundTrip(static_cast<float>(bytes / tenthOfMegabyte) / 10);
}

int GetMipMapChainCount(int width, int height)
{
    // The larger side's bit width is the number of halvings down to 1, counting the start: 300
    // gives 9 (300, 150, 75, 37, 18, 9, 4, 2, 1). Sizes of zero or less give 0.
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max({width, height, 0}))));
}

int GetTextureBitsPerPixel(TextureFormat format)
{
    using enum TextureFormat;
    // An ASTC block takes 128 bits whatever its area, so `ASTC_5x5` is 128 / 25 = 5.12 and stands
    // under 5.
    static const std::pair<int, std::vector<TextureFormat>> formatsByBits[] = {
        {128, {RGBAFloat}},
        {64, {RGBAHalf, RGFloat, RGBA64}},
        {48, {RGB48}},
        {32, {RGBA32, ARGB32, BGRA32, RGHalf, RFloat, YUY2, RGB9e5Float, RG32}},
        {24, {RGB24}},
        {16, {ARGB4444, RGB565, R16, RGBA4444, RHalf, RG16}},
        {8, {Alpha8, R8, DXT5, DXT5Crunched, BC5, BC6H, BC7, EAC_RG, EAC_RG_SIGNED, ETC2_RGBA8, ASTC_4x4}},
        {5, {ASTC_5x5}},
        {4, {DXT1, DXT1Crunched, BC4, PVRTC_RGB4, PVRTC_RGBA4, ETC_RGB4, EAC_R, EAC_R_SIGNED, ETC2_RGB, ETC2_RGBA1}},
        {3, {ASTC_6x6}},
        {2, {PVRTC_RGB2, PVRTC_RGBA2, ASTC_8x8}},
        {1, {ASTC_10x10}},
        {0, {ASTC_12x12}},
    };
    for (const auto& [bits, formats] : formatsByBits)
        if (std::ranges::count(formats, format) > 0)
            return bits;

    // A format absent from the table is logged and counted as 32 bits, so callers still get an
    // estimate.
    constexpr int defaultBits = 32;
    Log::Error("{} does not support format: {}. Defaulting to {}.", "GetTextureBitsPerPixel", EnumName(format),
               defaultBits);
    return defaultBits;
}

void DestroyTexture(Handle<Texture> texture)
{
    DestroyNow(texture);
}

Handle<Sprite> CreateSprite(Handle<Texture> texture)
{
    RequireArgument(texture, "texture");
    return Sprite::FromTexture(texture);
}

bool IsTextureUsedByMaterial(Handle<Texture> texture, Handle<Material> material)
{
    RequireArgument(texture, "texture");
    RequireArgument(material, "material");
    return std::ranges::count(material->Textures(), texture) > 0;
}

bool IsTextureUsedByAnyMaterial(Handle<Texture> texture, std::span<const Handle<Material>> materials)
{
    RequireArgument(texture, "texture");
    // Empty handles are skipped here because `IsTextureUsedByMaterial` rejects them. An empty span
    // gives false.
    return std::ranges::any_of(
        materials, [&](Handle<Material> material) { return material && IsTextureUsedByMaterial(texture, material); });
}

Vec4 ConvertToUVRegion(Vec2i textureSize, PixelRect region)
{
    // The region (64, 0, 64, 32) of a 128x64 texture becomes (0.5, 0, 0.5, 0.5).
    return Vec4(region.x, region.y, region.width, region.height) / Vec4(textureSize, textureSize);
}

Handle<Texture> FitTexture(Handle<Texture> source, Vec2i size, ETextureFilter filter, Color backgroundColor)
{
    // Checked before anything is created, and `FittedArea` relies on it when it divides by the
    // height.
    if (size.x <= 0 || size.y <= 0)
        throw ArgumentError("size", "size must represent a positive size.");

    const auto fitted = Asset::Create<Texture>(size.x, size.y, backgroundColor);
    // A source named "logo" fitted to 64x32 gives "logo_64x32"; with no source the name is
    // "_64x32" and the texture stays plain background.
    fitted->SetName(fmt::format("{}_{}x{}", source ? source->Name() : "", size.x, size.y));
    if (source)
        DrawScaled(source, filter, *fitted, FittedArea(source->Size(), size));
    return fitted;
}

void FillTexture(Handle<Texture> texture, Color color)
{
    RequireArgument(texture, "texture");
    texture->Fill(color);
}

} // namespace TextureUtils

} // namespace VantrixOrbiqSDK
