#pragma once

#include "platform/render/TriangleList.h"
#include "platform/scene/Asset.h"

#include <functional>
#include <span>

namespace Platform {

namespace Gl {
struct TextureCopy;
}

enum class ETextureFilter { POINT, BILINEAR, TRILINEAR };
enum class ETextureWrap { CLAMP, REPEAT };

/// A rectangle of whole pixels, from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture of 8-bit RGBA pixels with straight alpha, bottom row first. It lives in ordinary memory, so everything
/// here works without a graphics device; changes are uploaded when it is next drawn.
///
/// Content names a PNG or JPEG file, "portrait:models/...", or a record `{portrait, size, background}`.
class Texture : public Asset {
public:
    /// The largest side of a texture that the game makes.
    static constexpr int LARGEST_SIDE = 8192;
    /// The largest side of a picture that is read. A board or a popup shows at most the portrait column's 1080 pixels
    /// of one, a phone's screen some 1440; every device that draws with OpenGL ES 3 holds 2048. Its pixels take 16 MiB.
    static constexpr int LARGEST_PICTURE_SIDE = 2048;
    /// The largest picture file that is fetched. A poster or a board needs a small part of it.
    static constexpr size_t LARGEST_FILE_BYTES = size_t{16} << 20;

    static void Describe(Type<Texture>& type);

    Texture() = default;
    /// Throws std::invalid_argument unless both sides are from 1 to LARGEST_SIDE.
    Texture(int width, int height, Color fill = Color::Clear);

    /// What the header of a PNG or a JPEG says, without decoding a pixel; none for anything else.
    static std::optional<Vec2i> ReadSize(std::string_view bytes);
    /// Both sides from 1 to LARGEST_PICTURE_SIDE.
    static bool IsPictureSize(Vec2i size);
    /// Reads a PNG or a JPEG; none for anything else, or for one whose header says that it is not of a picture's size.
    static Handle<Texture> Decode(std::string_view bytes);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 90) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2i Size() const { return {_width, _height}; }
    /// Every pixel becomes `fill`.
    void Reset(int width, int height, Color fill = Color::Clear);

    std::span<const Rgba> Pixels() const;
    std::vector<Rgba> PixelsTopDown() const;
    /// For writing. Ask again after the texture has been drawn.
    std::span<Rgba> EditPixels();
    /// Coordinates outside follow the wrap mode.
    Color Pixel(int x, int y) const;
    /// Ignored outside.
    void SetPixel(int x, int y, Color color);
    Color Sample(Vec2 uv) const;
    void Fill(Color color);

    /// Replaces that area, or everything, with the whole source, stretched through the source's filter.
    void Blit(const Texture& source, PixelRect area);
    void Blit(const Texture& source) { Blit(source, {0, 0, _width, _height}); }
    /// The same, but lays the source over what is there by its alpha.
    void Overlay(const Texture& source, PixelRect area);

    /// Leaves the painting until someone first looks at the pixels.
    void PaintLater(std::function<void(Texture&)> painter);

    ETextureFilter Filter() const { return _filter; }
    void SetFilter(ETextureFilter filter);
    ETextureWrap Wrap() const { return _wrap; }
    void SetWrap(ETextureWrap wrap);
    /// 1 without mipmaps.
    int MipmapCount() const;
    void SetHasMipmaps(bool hasMipmaps);

    size_t ByteSize() const override;

    // For the renderer.
    int Revision() const { return _revision; }
    std::shared_ptr<Gl::TextureCopy>& DeviceCopy() const { return _deviceCopy; }

private:
    void Stretch(const Texture& source, PixelRect area, bool blends);

    int _width = 1;
    int _height = 1;
    ETextureFilter _filter = ETextureFilter::BILINEAR;
    ETextureWrap _wrap = ETextureWrap::CLAMP;
    bool _hasMipmaps = false;
    int _revision = 0;
    Rgba _fill;
    /// Empty, standing for `_fill` everywhere, until someone looks.
    mutable std::vector<Rgba> _pixels;
    mutable std::function<void(Texture&)> _painter;
    mutable std::shared_ptr<Gl::TextureCopy> _deviceCopy;
};

/// A texture that a camera or a video player draws into.
class RenderTexture : public Texture {
public:
    using Texture::Texture;
};

} // namespace Platform
