/*
 * Checks the picture itself: single pixels, the number of bright ones, or the whole image against
 * an earlier one. The tests show boxes over a black ground, take a screenshot and read it; a
 * change made afterwards shows up once another screenshot is taken. The later tests put pressure
 * on the glyph atlas, the shared texture for letters and emoji, and demand the same picture before
 * and after.
 */
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/ui/Label.h"
#include "platform/ui/paint/Atlas.h"
#include "tests/platform/ui/UiTest.h"

namespace {

// The reading helpers work on the latest picture and need one to be there, so Draw has to come
// first.
class Drawing : public UiTest {
public:
    // Replaces the whole scene. The black ground comes first and so lies behind the rest, which
    // makes a pixel that nothing covers read as 000000.
    void Draw(const std::string& children)
    {
        Show("- {name: Ground, Image: {color: '#000000'}}\n" + children);
        picture = Renderer::Screenshot();
    }
    std::string At(int x, int y) const { return picture->Pixel(x, y).ToHexRgb(); }
    // Counts by the red channel alone, so white text is counted and the black ground is not.
    int LitPixels() const
    {
        int count = 0;
        for (int y = 0; y < picture->Height(); ++y) {
            for (int x = 0; x < picture->Width(); ++x)
                count += picture->Pixel(x, y).r > 0.5f;
        }
        return count;
    }

    /// The whole picture, to compare with another.
    std::vector<std::array<uint8_t, 4>> Texels() const
    {
        std::vector<std::array<uint8_t, 4>> texels;
        for (const Rgba& pixel : picture->Pixels())
            texels.push_back({pixel.r, pixel.g, pixel.b, pixel.a});
        return texels;
    }

    Owned<Texture> picture;
};

TEST_F(Drawing, PanelsHaveSharpEdgesRoundCornersAndTrueBlending)
{
    Draw(R"(
- {name: Card, Box: {anchor: bottom-left, at: [200.6, 200], size: 200}, Panel: {color: FF0000, radius: 60}}
- {name: Faded, Box: {anchor: top-left, size: 200}, Group: 0.4, Panel: FFFFFF}
- name: Window
  Box: {anchor: bottom-right, size: 200}
  Mask:
  children: [{name: Masked, Box: [600, 600], Image: {color: 00FF00}}]
- {name: Dial, Box: [400, 400], Image: {color: 0000FF, fill: 0.625, fillFrom: around}})");

    // At half a pixel per unit, Card's left edge falls on 100.3 and is snapped to 100, so columns
    // 99 and 100 are pure black and pure red. (103, 103) lies outside the corner's radius of 30
    // pixels. White at 0.4 over black is 102, or 66 in hex. The mask cuts Masked off at x 440. The
    // dial fills 0.625 of a turn, 225 degrees clockwise from the top: (250, 400) at about 194 is
    // blue, (190, 460) at about 256 is not.
    const std::tuple<int, int, std::string_view> pixels[] = {
        {99, 150, "000000"},  {100, 150, "FF0000"}, {199, 150, "FF0000"}, {200, 150, "000000"},
        {103, 103, "000000"}, {50, 910, "666666"},  {440, 50, "00FF00"},  {439, 50, "000000"},
        {320, 530, "0000FF"}, {250, 400, "0000FF"}, {190, 460, "000000"}, {220, 530, "000000"},
    };
    for (const auto& [x, y, color] : pixels)
        EXPECT_EQ(At(x, y), color) << x << ", " << y;
}

TEST_F(Drawing, TextEmojiAndPanelsShareOneDrawCall)
{
    Draw(R"(
- {name: Card, Box: [800, 400], Panel: {color: '#000000', shadow: 30, outline: 4, outlineColor: 0000FF}}
- {name: Line, Label: {text: "<b>Hello</b> 🐠", size: 120, color: FFFFFF}}
- {name: Fish, Box: {anchor: top, size: 200}, Image: {sprite: "emoji:🟥", grey: 1}})");
    // Shapes, letters and emoji must be drawn from shared state, with none of them breaking the
    // batch.
    EXPECT_EQ(Renderer::Statistics().drawCalls, 1);
    const Color grey = picture->Pixel(270, 910);
    EXPECT_GT(grey.r, 0.2f);
    // The emoji is a red square, so equal red and blue show that its colour was taken out. The
    // check before it makes sure that this is not just the black ground.
    EXPECT_EQ(grey.r, grey.b);

    const int whole = LitPixels();
    Get<Label>("Line")->SetVisibleCharacters(2);
    picture = Renderer::Screenshot();
    EXPECT_LT(LitPixels(), whole - 500);
}

TEST_F(Drawing, LooksTheSameAfterTheGlyphAtlasHasFilledUp)
{
    // The line wraps between its words in its box, so that it keeps each size that it is given: each is a new set of
    // tiles.
    Draw("- {name: Line, Box: [1080, 1920], Label: {text: AB CD EF GH KM NO PQ RS UV WX YZ, size: 150, wrap: true, "
         "color: FFFFFF}}");
    const int before = LitPixels();
    // A tile holds at least the pixels that its glyph lights: once the sizes shown have lit more than the atlas holds,
    // it has filled up.
    long long lit = before;
    // Ends because each pass must light more pixels than the first picture, or the assertion stops
    // the test.
    for (float size = 151; lit <= Atlas::Side * Atlas::Side; ++size) {
        Get<Label>("Line")->SetFontSize(size);
        // The new size has to be laid out by a frame before the picture is taken.
        Step();
        picture = Renderer::Screenshot();
        ASSERT_GT(LitPixels(), before) << "the line did not grow to " << size;
        lit += LitPixels();
    }
    // By now the tiles of this first size may have had to make way. Asking for it again must bring
    // back the same number of bright pixels.
    Get<Label>("Line")->SetFontSize(150);
    Step();
    picture = Renderer::Screenshot();
    EXPECT_EQ(LitPixels(), before);
}

TEST_F(Drawing, KeepsItsTilesWhenTheAtlasGrowsAndWhenTheContextIsMadeAgain)
{
    const std::string card = R"(
- {name: Card, Box: {anchor: bottom, size: [500, 300]}, Panel: {color: FF0000, radius: 40, shadow: 20}}
- {name: Line, Label: {text: "Sea 🐠 <b>life</b>", size: 90, color: FFFFFF}})";
    Draw(card);
    // Kept as a copy, since the pictures taken below replace the current one.
    const auto before = Texels();

    // Each text adds large glyphs, so that the atlas outgrows its first texture.
    for (const char* text : {"abcdefghijklm", "nopqrstuvwxyz", "ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "<b>abcdefghijklm</b>",
                             "<b>NOPQRSTUVWXYZ</b>"})
        Draw(card +
             fmt::format("\n- {{name: Other, Box: {{size: [1080, 1920]}}, Label: {{text: '{}', size: 300}}}}", text));
    // The same scene from scratch. Its tiles may now lie elsewhere in a larger texture, and not
    // one pixel may show it.
    Draw(card);
    EXPECT_TRUE(Texels() == before) << "after the atlas grew";

    // Takes the graphics context away with its textures. The next screenshot has to make both
    // again, and the scene is not loaded anew to help it.
    Window::Close();
    picture = Renderer::Screenshot();
    EXPECT_TRUE(Texels() == before) << "in a new context";
}

} // namespace
