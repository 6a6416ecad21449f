#include "platform/render/Texture.h"

#include "platform/content/ContentPack.h"
#include "platform/content/Resources.h"
#include "platform/render/ModelAsset.h"
#include "platform/render/Palette.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

namespace Platform {

namespace {

constexpr std::string_view PORTRAIT_PREFIX = "portrait:";
constexpr int CHANNELS = 4;

bool IsValidSize(int width, int height)
{
    return std::min(width, height) >= 1 && std::max(width, height) <= Texture::LARGEST_SIDE;
}

/// What the encoders write into. They are C, so a failure to grow waits until they return.
struct Encoded {
    std::string bytes;
    bool isShort = false;

    static void Append(void* self, void* bytes, int count) noexcept
    {
        auto& encoded = *static_cast<Encoded*>(self);
        try {
            if (!encoded.isShort)
                encoded.bytes.append(static_cast<const char*>(bytes), count);
        } catch (...) {
            encoded.isShort = true;
        }
    }

    std::string Take() &&
    {
        if (isShort)
            throw std::bad_alloc();
        return std::move(bytes);
    }
};

/// A PNG is a row of chunks that each give their length, and the decoder allocates what a chunk says before it reads
/// it: every chunk must lie within the bytes that came, up to the last. Visits each, with its type and its data, until
/// the visit says to stop; false when a chunk does not fit, or the last does not come.
template <class Visit>
bool ForEachChunk(std::string_view png, const Visit& visit)
{
    constexpr size_t SIGNATURE = 8, LENGTH_AND_TYPE = 8, CHECKSUM = 4;
    for (size_t at = SIGNATURE; at + LENGTH_AND_TYPE + CHECKSUM <= png.size();) {
        const auto* length = reinterpret_cast<const unsigned char*>(png.data() + at);
        const size_t bytes = size_t{length[0]} << 24 | size_t{length[1]} << 16 | size_t{length[2]} << 8 | length[3];
        if (bytes > png.size() - at - LENGTH_AND_TYPE - CHECKSUM)
            return false;
        const std::string_view type = png.substr(at + 4, 4);
        if (type == "IEND")
            return true;
        if (!visit(type, png.substr(at + LENGTH_AND_TYPE, bytes)))
            return true;
        at += LENGTH_AND_TYPE + bytes + CHECKSUM;
    }
    return false;
}

/// The bytes of the rows that a PNG's header describes, as they are deflated: a filter byte before each row of each
/// pass. None for a header that no decoder reads.
std::optional<size_t> RowBytes(std::string_view header)
{
    constexpr size_t HEADER_BYTES = 13;
    if (header.size() < HEADER_BYTES)
        return std::nullopt;
    const auto byte = [header](size_t at) { return static_cast<unsigned char>(header[at]); };
    const auto side = [&byte](size_t at) {
        return size_t{byte(at)} << 24 | size_t{byte(at + 1)} << 16 | size_t{byte(at + 2)} << 8 | byte(at + 3);
    };
    const size_t width = side(0), height = side(4), depth = byte(8);
    size_t channels = 0;
    switch (byte(9)) {
    case 0:
    case 3: channels = 1; break;
    case 4: channels = 2; break;
    case 2: channels = 3; break;
    case 6: channels = 4; break;
    default: return std::nullopt;
    }
    struct Pass {
        size_t x, y, stepX, stepY;
    };
    constexpr Pass WHOLE[] = {{0, 0, 1, 1}};
    constexpr Pass INTERLACED[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                   {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    size_t bytes = 0;
    for (const Pass& pass : byte(12) ? std::span<const Pass>(INTERLACED) : std::span<const Pass>(WHOLE)) {
        const size_t columns = width > pass.x ? (width - pass.x + pass.stepX - 1) / pass.stepX : 0;
        const size_t rows = height > pass.y ? (height - pass.y + pass.stepY - 1) / pass.stepY : 0;
        if (columns > 0 && rows > 0)
            bytes += rows * (1 + (columns * channels * depth + 7) / 8);
    }
    return bytes;
}

/// The decoder inflates all of a PNG's data, however much more than its rows that is, and a few KB of zeros inflate to
/// a GB: data that inflates to more than twice its rows and a little is refused before it is decoded, at the cost of a
/// second inflation, so that the decoder's buffer stays within a few times the rows. A stream that zlib finds broken
/// past that is left to the decoder, which is laxer.
bool InflatesToItsRows(std::string_view png)
{
    // Some writers leave more than the rows; a small picture may have a little more than twice its rows.
    constexpr size_t SLACK = 2, SLACK_BYTES = 64 << 10;
    std::optional<size_t> rowBytes;
    // A phone's own PNG deflates without zlib's header.
    bool isRaw = false;
    const bool fits = ForEachChunk(png, [&](std::string_view type, std::string_view data) {
        if (type == "IHDR" && !rowBytes)
            rowBytes = RowBytes(data);
        isRaw = isRaw || type == "CgBI";
        return true;
    });
    if (!fits || !rowBytes)
        return false;
    const size_t mostBytes = *rowBytes * SLACK + SLACK_BYTES;

    z_stream stream{};
    if (inflateInit2(&stream, isRaw ? -MAX_WBITS : MAX_WBITS) != Z_OK)
        return false;
    std::array<Bytef, 1 << 16> scratch;
    size_t inflated = 0;
    ForEachChunk(png, [&](std::string_view type, std::string_view data) {
        if (type != "IDAT")
            return true;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        stream.avail_in = static_cast<uInt>(data.size());
        int result = Z_OK;
        do {
            stream.next_out = scratch.data();
            stream.avail_out = scratch.size();
            result = inflate(&stream, Z_NO_FLUSH);
            inflated += scratch.size() - stream.avail_out;
        } while (result == Z_OK && (stream.avail_in > 0 || stream.avail_out == 0) && inflated <= mostBytes);
        // Short of its end, the stream goes on in the next chunk.
        return (result == Z_OK || result == Z_BUF_ERROR) && inflated <= mostBytes;
    });
    inflateEnd(&stream);
    return inflated <= mostBytes;
}

Color Over(Color top, Color bottom)
{
    const float alpha = top.a + bottom.a * (1 - top.a);
    return alpha > 0 ? Math::Lerp(bottom, top, top.a / alpha).WithAlpha(alpha) : top;
}

Handle<Texture> LoadPicture(std::string_view path)
{
    if (path.starts_with(PORTRAIT_PREFIX)) {
        const auto model = Resources::Load<ModelAsset>(path.substr(PORTRAIT_PREFIX.size()));
        return model ? model->Portrait() : nullptr;
    }
    if (!path.ends_with(".png") && !path.ends_with(".jpg") && !path.ends_with(".jpeg"))
        return {};
    return Texture::Decode(ContentPack::Read(path).value_or(""));
}

void ReadPoster(Texture& texture, const ContentNode& node)
{
    node.AllowKeys({"type", "portrait", "size", "background"});
    const Vec2i size = node["size"].Or(Vec2(256));
    if (!IsValidSize(size.x, size.y))
        node.Fail("the picture's size is out of range");
    texture.Reset(size.x, size.y, node["background"] ? Palette::Read(node["background"]) : Color::Clear);
    if (const auto model = node["portrait"].Or(Handle<ModelAsset>()))
        texture.PaintLater([model](Texture& target) { model->PaintPortrait(target); });
}

} // namespace

void Texture::Describe(Type<Texture>& type)
{
    type.Loader(&LoadPicture);
    type.Reader(&ReadPoster);
    type.Copied(&Texture::_width);
    type.Copied(&Texture::_height);
    type.Copied(&Texture::_filter);
    type.Copied(&Texture::_wrap);
    type.Copied(&Texture::_hasMipmaps);
    type.Copied(&Texture::_fill);
    type.Copied(&Texture::_pixels);
    type.Copied(&Texture::_painter);
}

Texture::Texture(int width, int height, Color fill)
{
    Reset(width, height, fill);
}

std::optional<Vec2i> Texture::ReadSize(std::string_view bytes)
{
    // The library reads many more formats, which outside input has no business reaching.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8"))
        return std::nullopt;
    Vec2i size;
    const int length = Math::ToInt(static_cast<double>(bytes.size()));
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), length, &size.x, &size.y, nullptr))
        return std::nullopt;
    return size;
}

bool Texture::IsPictureSize(Vec2i size)
{
    return std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= LARGEST_PICTURE_SIDE;
}

Handle<Texture> Texture::Decode(std::string_view bytes)
{
    // The header is the picture's word for its size, and the decoder allocates what it says: it is heeded first.
    if (const std::optional<Vec2i> size = ReadSize(bytes); !size || !IsPictureSize(*size))
        return {};
    if (bytes.starts_with("\x89PNG") && !InflatesToItsRows(bytes))
        return {};
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = Math::ToInt(static_cast<double>(bytes.size()));
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &width, &height, nullptr, CHANNELS), stbi_image_free);
    if (!decoded)
        return {};

    const auto texture = Create<Texture>(width, height);
    const std::span<Rgba> pixels = texture->EditPixels();
    const auto* rows = reinterpret_cast<const Rgba*>(decoded.get());
    for (int y = 0; y < height; ++y)
        std::copy_n(rows + y * width, width, &pixels[(height - 1 - y) * width]);
    return texture;
}

std::string Texture::EncodePng() const
{
    Encoded encoded;
    stbi_write_png_to_func(Encoded::Append, &encoded, _width, _height, CHANNELS, PixelsTopDown().data(),
                           _width * CHANNELS);
    return std::move(encoded).Take();
}

std::string Texture::EncodeJpeg(int quality) const
{
    Encoded encoded;
    stbi_write_jpg_to_func(Encoded::Append, &encoded, _width, _height, CHANNELS, PixelsTopDown().data(), quality);
    return std::move(encoded).Take();
}

void Texture::Reset(int width, int height, Color fill)
{
    if (!IsValidSize(width, height))
        throw std::invalid_argument(fmt::format("A texture cannot be {} x {} pixels", width, height));
    _width = width;
    _height = height;
    _fill = Rgba::From(fill);
    _pixels.clear();
    _painter = nullptr;
    ++_revision;
}

std::span<const Rgba> Texture::Pixels() const
{
    if (_pixels.empty())
        _pixels.assign(static_cast<size_t>(_width) * _height, _fill);
    if (_painter)
        std::exchange(_painter, nullptr)(const_cast<Texture&>(*this));
    return _pixels;
}

std::vector<Rgba> Texture::PixelsTopDown() const
{
    std::vector<Rgba> flipped;
    flipped.reserve(Pixels().size());
    for (int y = _height - 1; y >= 0; --y)
        flipped.insert(flipped.end(), _pixels.begin() + y * _width, _pixels.begin() + (y + 1) * _width);
    return flipped;
}

std::span<Rgba> Texture::EditPixels()
{
    Pixels();
    ++_revision;
    return _pixels;
}

Color Texture::Pixel(int x, int y) const
{
    const auto inside = [this](int place, int size) {
        return _wrap == ETextureWrap::REPEAT ? (place % size + size) % size : std::clamp(place, 0, size - 1);
    };
    return Pixels()[inside(y, _height) * _width + inside(x, _width)].ToColor();
}

void Texture::SetPixel(int x, int y, Color color)
{
    if (x >= 0 && y >= 0 && x < _width && y < _height)
        EditPixels()[y * _width + x] = Rgba::From(color);
}

Color Texture::Sample(Vec2 uv) const
{
    const Vec2 point = uv * Vec2(Size());
    if (_filter == ETextureFilter::POINT)
        return Pixel(Math::FloorToInt(point.x), Math::FloorToInt(point.y));
    const int x = Math::FloorToInt(point.x - 0.5f);
    const int y = Math::FloorToInt(point.y - 0.5f);
    const Vec2 blend = glm::fract(point - 0.5f);
    return Math::Lerp(Math::Lerp(Pixel(x, y), Pixel(x + 1, y), blend.x),
                      Math::Lerp(Pixel(x, y + 1), Pixel(x + 1, y + 1), blend.x), blend.y);
}

void Texture::Fill(Color color)
{
    Reset(_width, _height, color);
}

void Texture::Blit(const Texture& source, PixelRect area)
{
    Stretch(source, area, false);
}

void Texture::Overlay(const Texture& source, PixelRect area)
{
    Stretch(source, area, true);
}

void Texture::Stretch(const Texture& source, PixelRect area, bool blends)
{
    if (&source == this)
        throw std::invalid_argument("A texture cannot be drawn into itself");
    const std::span<Rgba> pixels = EditPixels();
    const Vec2 size(area.width, area.height);
    const Vec2 corner(area.x, area.y);
    const Vec2i first = glm::clamp(corner, Vec2(0), Vec2(Size()));
    const Vec2i end = glm::clamp(corner + size, Vec2(0), Vec2(Size()));
    const bool isOneToOne = Vec2i(size) == source.Size();
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Color color =
                isOneToOne ? source.Pixel(x - area.x, y - area.y) : source.Sample((Vec2(x, y) + 0.5f - corner) / size);
            Rgba& pixel = pixels[y * _width + x];
            pixel = Rgba::From(blends ? Over(color, pixel.ToColor()) : color);
        }
    }
}

void Texture::PaintLater(std::function<void(Texture&)> painter)
{
    _painter = std::move(painter);
    ++_revision;
}

void Texture::SetFilter(ETextureFilter filter)
{
    _filter = filter;
    ++_revision;
}

void Texture::SetWrap(ETextureWrap wrap)
{
    _wrap = wrap;
    ++_revision;
}

int Texture::MipmapCount() const
{
    return _hasMipmaps ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(_width, _height)))) : 1;
}

void Texture::SetHasMipmaps(bool hasMipmaps)
{
    _hasMipmaps = hasMipmaps;
    ++_revision;
}

size_t Texture::ByteSize() const
{
    size_t bytes = 0;
    for (int level = 0; level < MipmapCount(); ++level)
        bytes += sizeof(Rgba) * std::max(_width >> level, 1) * std::max(_height >> level, 1);
    return bytes;
}

} // namespace Platform
