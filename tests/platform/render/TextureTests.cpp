/*
 * Encodes small pictures and decodes them again, then gives the decoder altered and hand-built
 * bytes to find where it refuses. A refusal is an empty handle, not an exception, while ReadSize
 * answers from the header and can succeed where Decode does not. PngChunk and
 * RedPngFollowedByZeros assemble PNG files piece by piece for the cases with surplus data.
 */
#include "platform/render/Texture.h"
#include "tests/support/World.h"

#include <zlib.h>

using namespace Platform;

using Textures = WorldTest;

TEST_F(Textures, ComeBackUprightFromPngAndJpeg)
{
    Texture picture(16, 32, Color::Blue);
    picture.Blit(Texture(1, 1, Color::Red), {0, 0, 16, 16});

    for (const std::string& bytes : {picture.EncodePng(), picture.EncodeJpeg()}) {
        const auto decoded = Texture::Decode(bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->Size(), Vec2i(16, 32));
        // Row 0 is the bottom one, where the red was drawn. JPEG is lossy, so the samples lie well
        // away from the border at y = 16 and need only come close.
        EXPECT_GT(decoded->Pixel(8, 2).r, 0.9f);
        EXPECT_GT(decoded->Pixel(8, 30).b, 0.9f);
    }
}

TEST_F(Textures, RefuseWhatIsNoPictureOrTooLarge)
{
    const std::string png = Texture(4, 4).EncodePng();
    std::string huge = png;
    huge[18] = 0x7F; // The third byte of the width.

    std::string claimsLongerData = png;
    claimsLongerData[33] = 0x52; // The first byte of the length of the data that follows the header.

    for (const std::string& bytes :
         {std::string(), std::string("P6 1 1 255 abc"), png.substr(0, 40), huge, claimsLongerData})
        EXPECT_FALSE(Texture::Decode(bytes));
    std::string claimsMore = png;
    // Sets width and height to 0x2000, 8192, over the data of a 4 x 4 picture. The length 8 has to
    // be given, as the literal begins with zero bytes.
    claimsMore.replace(16, 8, std::string("\0\0\x20\0\0\0\x20\0", 8));
    EXPECT_EQ(Texture::ReadSize(claimsMore), Vec2i(8192, 8192)) << "from the header alone";
    EXPECT_FALSE(Texture::Decode(claimsMore));
    EXPECT_FALSE(Texture::ReadSize("P6 1 1 255 abc"));
    EXPECT_THROW(Texture(0, 4), std::invalid_argument);
}

namespace {

// The length counts the data alone, while the checksum covers type and data, so the two are joined
// before crc32 runs. Numbers go out highest byte first.
std::string PngChunk(std::string_view type, std::string_view data)
{
    const auto bigEndian = [](uint32_t value) {
        return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    };
    const std::string typeAndData = std::string(type) + std::string(data);
    const auto* bytes = reinterpret_cast<const Bytef*>(typeAndData.data());
    return bigEndian(data.size()) + typeAndData + bigEndian(crc32(0, bytes, typeAndData.size()));
}

/// A red RGBA picture of 2 x 2 whose deflated data holds its rows and then as many zero bytes as asked.
std::string RedPngFollowedByZeros(bool isInterlaced, size_t zeros)
{
    // Interlaced, its first pass holds the pixel at the bottom left, the sixth the one at the bottom right, and the
    // seventh the upper row.
    const std::string red("\xFF\0\0\xFF", 4), filter(1, '\0');
    // Each row starts with a filter byte. Plain, that makes 2 rows of 1 + 8 bytes, 18 in all;
    // interlaced, 3 rows of 1, 1 and 2 pixels, 19 in all.
    std::string rows =
        isInterlaced ? filter + red + filter + red + filter + red + red : filter + red + red + filter + red + red;
    rows.append(zeros, '\0');
    // compressBound is the most compress2 can need, so the buffer cannot be too small. compress2
    // takes the capacity from length and leaves the real size there, to which the string is then
    // cut.
    std::string deflated(compressBound(rows.size()), '\0');
    uLongf length = deflated.size();
    compress2(reinterpret_cast<Bytef*>(deflated.data()), &length, reinterpret_cast<const Bytef*>(rows.data()),
              rows.size(), Z_BEST_COMPRESSION);
    deflated.resize(length);
    const std::string header = std::string("\0\0\0\x02\0\0\0\x02\x08\x06\0\0", 12) + char(isInterlaced);
    return std::string("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", deflated) +
           PngChunk("IEND", "");
}

} // namespace

TEST_F(Textures, RefuseAPngWhoseDataInflatesToFarMoreThanItsRows)
{
    // A few KB that the decoder would inflate to 16 MiB, all of it taken before the rows are looked at.
    const struct {
        // Surplus alone is no ground for refusal: 32 KiB pass, 16 MiB do not.
        bool isInterlaced;
        size_t zeros;
        bool isRead;
    } cases[] = {{false, 0, true},
                 {true, 0, true},
                 {false, size_t{32} << 10, true},
                 {false, size_t{16} << 20, false},
                 {true, size_t{16} << 20, false}};

    for (const auto& [isInterlaced, zeros, isRead] : cases) {
        const std::string png = RedPngFollowedByZeros(isInterlaced, zeros);
        EXPECT_EQ(Texture::ReadSize(png), Vec2i(2, 2));
        const Handle<Texture> decoded = Texture::Decode(png);
        ASSERT_EQ(bool(decoded), isRead) << (isInterlaced ? "interlaced, " : "") << zeros
                                         << " zeros after the rows, in " << png.size() << " bytes";
        if (decoded)
            EXPECT_EQ(decoded->Pixel(1, 1), Color::Red);
    }
}

TEST_F(Textures, AreReadUpToTheLargestSideOfAPicture)
{
    constexpr int largest = Texture::LARGEST_PICTURE_SIDE;
    const struct {
        Vec2i size;
        bool isRead;
    } cases[] = {{{largest, 2}, true}, {{2, largest}, true}, {{largest + 1, 2}, false}, {{2, largest + 1}, false}};

    for (const auto& [size, isRead] : cases) {
        // A Texture itself may exceed the limit, which is how the oversized files can be made
        // here.
        const Texture picture(size.x, size.y, Color::Red);
        for (const std::string& bytes : {picture.EncodePng(), picture.EncodeJpeg()}) {
            EXPECT_EQ(Texture::ReadSize(bytes), size);
            const Handle<Texture> decoded = Texture::Decode(bytes);
            EXPECT_EQ(bool(decoded), isRead) << size.x << "x" << size.y;
            EXPECT_TRUE(!decoded || decoded->Size() == size);
        }
    }
}

TEST_F(Textures, BlitStretchesFromTheBottomLeftAndClips)
{
    Texture source(2, 1, Color::Red);
    source.SetPixel(1, 0, Color::Green);
    source.SetFilter(ETextureFilter::POINT);
    Texture target(4, 4, Color::Black);

    // The area spans x 1 to 4 and y -1 to 1. Each source pixel becomes 2 wide, so red fills
    // columns 1 and 2 and green column 3; column 4 and row -1 are cut off.
    target.Blit(source, {1, -1, 4, 3});

    EXPECT_EQ(target.Pixel(0, 0), Color::Black);
    EXPECT_EQ(target.Pixel(2, 1), Color::Red);
    EXPECT_EQ(target.Pixel(3, 0), Color::Green);
    EXPECT_EQ(target.Pixel(3, 2), Color::Black);
}
