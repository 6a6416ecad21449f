/*
 * Opens the typefaces and turns text into placed glyphs, and glyphs or polygons into bitmaps. Each
 * file is opened twice, by HarfBuzz for shaping and by FreeType for drawing; glyph numbers from
 * Shape are what the rasterising methods take. Outlines of all kinds end in Render, while emoji
 * are copied from the bitmaps in their font. Rasterising changes the size and the loaded glyph of
 * a shared FreeType face, so each call sets both again.
 */
#include "platform/ui/text/Font.h"

#include <ft2build.h>
#include <hb.h>
#include <stb_image_resize.h>
#include <stdexcept>

#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace Platform {
namespace {

template <auto Free>
struct Deleter {
    // `unique_ptr` calls this only for a pointer that is not null, so the C functions are not
    // given one.
    void operator()(auto* pointer) const { Free(pointer); }
};
template <class T, auto Free>
using Held = std::unique_ptr<T, Deleter<Free>>;

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels)
{
    // 12.5 pixels become 800.
    return Math::RoundToInt(pixels * 64);
}

FT_Library Library()
{
    // Made on the first call. If that throws, the next call tries again.
    static const Held<FT_LibraryRec_, FT_Done_FreeType> library([] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0)
            throw std::runtime_error("The font library cannot start");
        return made;
    }());
    return library.get();
}

Bitmap Render(FT_Outline& outline)
{
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // Widened to whole pixels: an outline from 0.25 to 5.5 starts at 0 and is 6 wide. The corner
    // goes into the bitmap too, so that it can be placed relative to the pen.
    const Vec2i min(glm::floor(Vec2(box.xMin, box.yMin) / 64.f));
    const Vec2i size = Vec2i(glm::ceil(Vec2(box.xMax, box.yMax) / 64.f)) - min;
    if (size.x <= 0 || size.y <= 0)
        return {};

    std::vector<uint8_t> coverage(static_cast<size_t>(size.x) * size.y);
    const FT_Bitmap target{.rows = static_cast<unsigned>(size.y),
                           .width = static_cast<unsigned>(size.x),
                           .pitch = size.x,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    // Moves the box's corner to zero, where the target begins. This changes the caller's outline,
    // which is therefore of no further use in its old place.
    FT_Outline_Translate(&outline, -min.x * 64, -min.y * 64);
    FT_Outline_Get_Bitmap(Library(), &outline, &target);

    Bitmap bitmap(size, min);
    // With a positive pitch FreeType writes the top row first, while row 0 of a Bitmap is the
    // lowest. Of 10 rows, row 0 is read from row 9.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            bitmap.Cover(x, y, coverage[(size.y - 1 - y) * size.x + x]);
    }
    return bitmap;
}

Bitmap RenderThickened(FT_GlyphSlot slot, float pixels)
{
    FT_Stroker stroker = nullptr;
    FT_Glyph glyph = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0)
        return {};
    // Held before the next call that can fail, so that the early return frees it.
    const Held<FT_StrokerRec_, FT_Stroker_Done> heldStroker(stroker);
    if (FT_Get_Glyph(slot, &glyph) != 0)
        return {};

    FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its stroked form and frees the old one, which is why the pointer is
    // taken into ownership only afterwards. The glyph is a copy of the slot's, so it includes the
    // shift that Rasterise applied.
    FT_Glyph_Stroke(&glyph, stroker, true);
    const Held<FT_GlyphRec, FT_Done_Glyph> heldGlyph(glyph);
    return Render(reinterpret_cast<FT_OutlineGlyph>(glyph)->outline);
}

} // namespace

// Defined here so that the header needs neither FreeType nor HarfBuzz.
struct Font::Handles {
    Held<FT_FaceRec, FT_Done_Face> face;
    Held<hb_font_t, hb_font_destroy> shaper;
    float unitsPerSize = 1;
};

const char* Font::FileOf(Face face)
{
    // In the order of Face, whose value is the index.
    constexpr std::array files{
        "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
        "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
        "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    };
    return files.at(static_cast<size_t>(face));
}

Font& Font::Get(Face face)
{
    // The library must outlive the faces, so it is made first.
    Library();
    static std::array<std::unique_ptr<Font>, 4> fonts;
    std::unique_ptr<Font>& font = fonts.at(static_cast<size_t>(face));
    // When the constructor throws, the place stays empty and the next call tries again. Once made,
    // a font is not replaced, so references to it stay good. The constructor is private, so
    // `make_unique` cannot call it.
    if (!font)
        font.reset(new Font(face));
    return *font;
}

Font::Font(Face face) : _face(face), _handles(std::make_unique<Handles>())
{
    FT_Face opened = nullptr;
    if (FT_New_Face(Library(), FileOf(face), 0, &opened) != 0)
        throw std::runtime_error(std::string("Cannot open the font ") + FileOf(face));
    _handles->face.reset(opened);

    // The blob and the face may go at the end of this constructor, because the HarfBuzz font keeps
    // its own reference to the face, and the face to the blob.
    const Held<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(FileOf(face)));
    const Held<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
    _handles->shaper.reset(hb_font_create(tables.get()));
    // HarfBuzz fonts start out scaled to their units per em, so Shape divides by this to get text
    // sizes: an advance of 550 with 1000 units is 0.55.
    _handles->unitsPerSize = static_cast<float>(hb_face_get_upem(tables.get()));
}

// Stands where Handles is complete, as `unique_ptr` needs that to delete it.
Font::~Font() = default;

bool Font::Has(char32_t character) const
{
    hb_codepoint_t glyph = 0;
    // Looks up the single character without shaping it.
    return hb_font_get_nominal_glyph(_handles->shaper.get(), character, &glyph);
}

std::vector<Font::Shaped> Font::Shape(std::u32string_view text) const
{
    const Held<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const int length = static_cast<int>(text.size());
    // Numbers the clusters by index in `text`, which is how each glyph finds its character again.
    // Glyphs that belong together, such as a letter and its accent, can share an index.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), length, 0, length);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    // Fills in only what is still unset, here the script, so it leaves the direction and language
    // alone.
    hb_buffer_guess_segment_properties(buffer.get());

    // Letters appear one by one in dialogs, so none may be fused with its neighbour.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    // For emoji the feature count is 0, so ligatures stay on and a sequence of several characters
    // can become one picture.
    hb_shape(_handles->shaper.get(), buffer.get(), &noLigatures, _face == Face::Emoji ? 0 : 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<Shaped> shaped;
    shaped.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        shaped.push_back({glyphs[i].codepoint, static_cast<int>(glyphs[i].cluster),
                          static_cast<float>(places[i].x_advance) / _handles->unitsPerSize,
                          Vec2(places[i].x_offset, places[i].y_offset) / _handles->unitsPerSize});
    }
    return shaped;
}

Bitmap Font::Rasterise(uint32_t glyph, float pixelSize, float shift, float outline) const
{
    const FT_Face face = _handles->face.get();
    // At 72 dots per inch a point is a pixel, so the size can be given in pixels. A width of 0
    // means the same as the height.
    FT_Set_Char_Size(face, 0, Fixed(pixelSize), 72, 72);
    // Light hinting sharpens the horizontal strokes, and leaves the widths as they were shaped.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_LIGHT) != 0)
        return {};
    // Shifted after hinting, so that each phase is the same shape: a shift of 0.25 moves it by 16
    // units.
    FT_Outline_Translate(&face->glyph->outline, Fixed(shift), 0);
    return outline > 0 ? RenderThickened(face->glyph, outline) : Render(face->glyph->outline);
}

Bitmap Font::RasteriseEmoji(uint32_t glyph, int pixelHeight) const
{
    const FT_Face face = _handles->face.get();
    // Picks the first size of bitmaps in the font. A font without any fails here and gives an
    // empty bitmap.
    if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0)
        return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.rows == 0)
        return {};

    Bitmap whole(Vec2i(source.width, source.rows));
    for (int y = 0; y < whole.size.y; ++y) {
        // Rows are turned over as in Render, and blue and red change places on the way to RGBA.
        const uint8_t* from = source.buffer + (whole.size.y - 1 - y) * source.pitch;
        for (int x = 0; x < whole.size.x; ++x, from += 4)
            whole.pixels[y * whole.size.x + x] = {from[2], from[1], from[0], from[3]};
    }
    if (pixelHeight >= whole.size.y)
        return whole;

    // `pixelHeight` must be at least 1, as the first pixel is addressed below; DrawEmojiGlyph sees
    // to that. The width comes from the fixed aspect: a height of 64 gives 68.
    Bitmap small(Vec2i(Math::RoundToInt(static_cast<float>(pixelHeight) * EmojiAspect), pixelHeight));
    stbir_resize_uint8(whole.pixels[0].data(), whole.size.x, whole.size.y, 0, small.pixels[0].data(), small.size.x,
                       small.size.y, 0, 4);
    return small;
}

Bitmap Font::RasterisePolygon(std::span<const Vec2> points)
{
    FT_Outline outline;
    if (points.size() < 3 || FT_Outline_New(Library(), static_cast<FT_UInt>(points.size()), 1, &outline) != 0)
        return {};
    for (size_t i = 0; i < points.size(); ++i) {
        outline.points[i] = {Fixed(points[i].x), Fixed(points[i].y)};
        // Each point is a corner on the outline, so the edges are straight.
        outline.tags[i] = FT_CURVE_TAG_ON;
    }
    // A contour is given by the index of its last point, 3 for four points, and FreeType closes it
    // back to the first.
    outline.contours[0] = static_cast<short>(points.size() - 1);
    Bitmap bitmap = Render(outline);
    FT_Outline_Done(Library(), &outline);
    return bitmap;
}

} // namespace Platform
