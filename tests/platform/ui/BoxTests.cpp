/*
 * Checks where boxes, layouts and canvases end up, in numbers worked out by hand. Tests show a
 * piece of YAML, change the window, a size, a text or a child, let a frame pass with Step, and
 * read the sizes back. Two measures are in play: layout units, in which sizes are written, and
 * screen pixels with y upwards, in which ScreenRect answers; the canvas scale leads from one to
 * the other. World positions add a third measure, 192 units to one world unit.
 */
#include "platform/render/Camera.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layouts.h"
#include "tests/platform/ui/UiTest.h"

namespace {

using Boxes = UiTest;

// Ordinary boxes live in a centred column that is 1080 units wide at most, while a box marked
// window spans the whole screen.
TEST_F(Boxes, KeepAPortraitColumnWhileBackdropsFillTheWindow)
{
    Show(R"(
- {name: Backdrop, Box: window}
- name: Plain
  children:
    - {name: Title, Box: {anchor: top, at: [0, -40], size: [600, 120]}}
    - {name: Card, Box: {inset: 24}, children: [{name: Close, Box: {anchor: bottom-right, size: 100, inset: 10}}]})");

    // At 540 x 960 a unit is half a pixel: Title's top lies 40 units, or 20 pixels, below 960, and
    // its 120 units reach down from 940 to 880. At 1540 x 960 the scale is 2/3: the column is 720
    // pixels wide and starts at (1540 - 720) / 2 = 410, and Card's inset of 24 adds 16, which
    // gives 426.
    const struct {
        Vec2i screen;
        const char* path;
        Vec2 min, max;
    } cases[] = {
        {{540, 960}, "Plain/Title", {120, 880}, {420, 940}},    {{540, 960}, "Plain/Card/Close", {473, 17}, {523, 67}},
        {{540, 1200}, "Plain/Title", {120, 1120}, {420, 1180}}, {{540, 960}, "Backdrop", {0, 0}, {540, 960}},
        {{1540, 960}, "Backdrop", {0, 0}, {1540, 960}},         {{1540, 960}, "Plain/Card", {426, 16}, {1114, 944}},
        {{1280, 720}, "Plain/Title", {490, 640}, {790, 700}},   {{1280, 720}, "Plain/Card", {382, 12}, {898, 708}},
    };
    for (const auto& [screen, path, min, max] : cases) {
        Screen::SetSize(screen.x, screen.y);
        Step();
        EXPECT_THAT(Get(path)->ScreenRect().Min(), IsNear(min)) << path << " at " << screen.x;
        EXPECT_THAT(Get(path)->ScreenRect().Max(), IsNear(max)) << path << " at " << screen.x;
    }
}

TEST_F(Boxes, AWideWindowShowsLettersAsLargeAsAPhoneDoes)
{
    Show("- {name: Title, Box: [600, 120]}");
    // The figures follow the smaller of width / 1080 and height / 1440. 600 x 960 gives 0.556 by
    // width against 0.667 by height, so width decides; 1920 x 1080 gives 1.78 against 0.75, so
    // height does.
    const struct {
        Vec2i screen;
        float pixelsPerUnit;
    } cases[] = {
        {{540, 960}, 0.5f},         {{1080, 1920}, 1},   {{412, 915}, 412 / 1080.f},
        {{600, 960}, 600 / 1080.f}, {{1280, 720}, 0.5f}, {{1920, 1080}, 0.75f},
    };
    for (const auto& [screen, pixelsPerUnit] : cases) {
        Screen::SetSize(screen.x, screen.y);
        Step();
        EXPECT_NEAR(Find<Canvas>()->ScaleFactor(), pixelsPerUnit, 1e-4) << screen.x << " x " << screen.y;
        EXPECT_NEAR(Get("Title")->ScreenRect().height, 120 * pixelsPerUnit, 0.05f) << screen.x << " x " << screen.y;
    }
}

// Title and Button are rigid, so the list alone gives way, and it scrolls what no longer fits. Its
// minimum of 300 wins over the card's margin.
TEST_F(Boxes, AFittedColumnKeepsWithinItsMarginByShortening)
{
    Show(R"(
- name: Frame
  Box: [800, 2000]
  children:
    - name: Card
      Box: {anchor: center, width: 600}
      Column: {padding: 20, spacing: 10, fit: true, fitMargin: 100}
      children:
        - {name: Title, Box: {height: 200}}
        - name: List
          Box: {height: 1000}
          LayoutItem: {size: [0, 1000], shrink: 1, minSize: [0, 300]}
          ScrollView: {fitUpTo: 1000}
          children: [{name: Items, Box: stretch-top, Column: {fit: true}, children: [{name: Row$i, repeat: 12, Box: {height: 100}}]}]
        - {name: Button, Box: {height: 120}})");

    // The room is the frame less the margins and the card's padding; the title, button and spacing need 340 of it.
    const struct {
        float frame;
        // At 1400 the room is 1400 - 200 - 40 = 1160, which leaves 820. At 800 just 220 would be
        // left, so the minimum of 300 holds. The last case leaves 1020 and follows the shortest
        // one on purpose: the list must grow back to its full 1000.
        float list;
    } cases[] = {{2000, 1000}, {1400, 1160 - 340}, {800, 300}, {1600, 1000}};
    for (const auto& [frame, list] : cases) {
        Get("Frame")->SetSize({800, frame});
        Step(2);
        EXPECT_NEAR(Get("Frame/Card/List")->Size().y, list, 0.05f) << "in " << frame;
        // 40 is the padding above and below. At a frame of 800 the card comes to 680 and so
        // reaches into its margins.
        EXPECT_NEAR(Get("Frame/Card")->Size().y, 40 + 340 + list, 0.05f) << "in " << frame;
        // Button must stay at the bottom of the shortened card: the padding of 20 units is 10
        // pixels at a scale of 0.5.
        EXPECT_NEAR(Get("Frame/Card/Button")->ScreenRect().y, Get("Frame/Card")->ScreenRect().y + 10, 0.05f)
            << "in " << frame;
    }

    // A short page still gets a short view.
    for (int row = 5; row < 12; ++row)
        Get(fmt::format("Frame/Card/List/Items/Row{}", row))->Owner().SetActive(false);
    Step(2);
    // Five rows of 100 remain, less than the 820 or more that this frame allows, so the content
    // sets the height and not the limit.
    EXPECT_NEAR(Get("Frame/Card/List")->Size().y, 500, 0.05f);
}

// A box has an anchored position in units and its object a world position; setting one has to
// carry over to the other and survive the next layout.
TEST_F(Boxes, FollowTheirObjectWhenCodeMovesItInWorldUnits)
{
    Show(R"(
- {name: Coin, Box: {anchor: top-left, size: 100}}
- {name: Pooled, active: false, Box: {anchor: bottom, size: 100}}
- {name: Tray, Box: {anchor: right, size: 400}})");
    const Handle<Box> coin = Get("Coin");
    // The position is that of the pivot, which an anchor of top-left puts in the box's own corner:
    // -540 / 192 = -2.8125 and 960 / 192 = 5.
    EXPECT_THAT(coin->Owner().Position(), IsNear(Vec2(-2.8125f, 5)));

    coin->Owner().SetPosition({0, 0, 0});
    // The world's origin is the middle of the screen, 540 to the right of the top-left anchor and
    // 960 below it.
    EXPECT_THAT(coin->AnchoredPosition(), IsNear(Vec2(540, -960)));
    // The world pose is kept across the change of parent, so the anchored position has to be
    // worked out anew against Tray. The frame after it shows that layout does not pull the coin
    // away again.
    coin->Owner().SetParent(&Get("Tray")->Owner());
    Step();
    EXPECT_THAT(coin->Owner().Position(), IsNear(Vec2(0, 0)));

    const Handle<Box> copy = Instantiate(coin, coin->Owner().Root().Find("."));
    // A copy takes over the local layout values, not the place on screen: under another parent the
    // same anchored position may lie elsewhere.
    EXPECT_THAT(copy->AnchoredPosition(), IsNear(coin->AnchoredPosition()));

    // Moved while inactive, before it has ever been shown. Becoming active must not put it back at
    // its anchor.
    Get("Pooled")->Owner().SetPosition({1, 2, 0});
    Get("Pooled")->Owner().SetActive(true);
    EXPECT_THAT(Get("Pooled")->Owner().Position(), IsNear(Vec2(1, 2)));
}

TEST_F(Boxes, AScreenCanvasAgreesWithItsCamera)
{
    LoadScene(R"(
- {name: Eye, position: [0, 500, 0], Camera: {orthographic: true}}
- {name: UI, Canvas: {camera: Eye}})");
    Step();
    const Vec3 point = Find<Canvas>()->ScreenToWorld({100, 700}).value();
    EXPECT_THAT(Find<Camera>()->WorldToScreen(point), IsNear(Vec2(100, 700)));
    EXPECT_THAT(Find<Canvas>()->WorldToScreen(point), IsNear(Vec2(100, 700)));
}

// Heights travel up from the text to the card and widths travel down from the card to the row's
// children. Both must be done within the single Step, with no frame shown half settled.
TEST_F(Boxes, NestedLayoutsSettleInOneFrameAfterTextsAndChildrenChange)
{
    Show(R"(
- name: Card
  Box: {anchor: top, width: 600}
  Column: {padding: 20, spacing: 10, fit: true}
  children:
    - {name: Body, Label: {text: Short, size: 50, fit: height}}
    - name: Line
      Box: {height: 80}
      Row: {spacing: 10}
      children:
        - {name: Icon, Box: [60, 60]}
        - {name: Rest, LayoutItem: {grow: 1}})");
    EXPECT_THAT(Get("Card")->Size(), IsNear(Vec2(600, 20 + 60 + 10 + 80 + 20)));
    // The card's 600 less 40 of padding leaves 560 for the row; the icon takes 60 and the spacing
    // 10, and Rest grows into the remaining 490.
    EXPECT_THAT(Get("Card/Line/Rest")->Size(), IsNear(Vec2(490, 80)));

    Get<Label>("Card/Body")->SetText("A text that is too long for one line");
    Get("Card/Line/Icon")->Owner().SetActive(false);
    Step();
    // The text now takes two lines of 60, so the card grows from 190 to 250.
    EXPECT_THAT(Get("Card")->Size(), IsNear(Vec2(600, 250)));
    // The middle of the row lies 20 + 40 above the card's lower edge, which is 190 units below the
    // top of the screen, or 95 pixels.
    EXPECT_THAT(CentreOf("Card/Line/Rest"), IsNear(Vec2(270, 960 - 190 / 2)));
    // An inactive child gives up its spacing along with its width: 560, not 550.
    EXPECT_THAT(Get("Card/Line/Rest")->Size(), IsNear(Vec2(560, 80)));
}

TEST_F(Boxes, GridsWrapAndPicturesKeepTheirRatio)
{
    Show(R"(
- name: Grid
  Box: {anchor: top-left, width: 440}
  Grid: {cell: 100, spacing: 10, fit: true}
  children: [{name: Cell$i, repeat: 6, Box: {}}]
- name: Frame
  Box: [400, 400]
  children: [{name: Inside, AspectFit: 2}, {name: Cover, AspectFit: {ratio: 2, mode: cover}}])");
    // Four cells need 4 * 100 + 3 * 10 = 430 of the 440, so six wrap into two rows, 210 high.
    EXPECT_THAT(Get("Grid")->Size(), IsNear(Vec2(440, 210)));
    // The 10 units left over are split, hence the 5 at the left. Cell5 is the second in the second
    // row, and the position is that of its centre: 110 + 50 below the top.
    EXPECT_THAT(Get("Grid/Cell5")->AnchoredPosition(), IsNear(Vec2(5 + 110 + 50, -160)));

    Get("Frame")->SetSize({400, 100});
    Step();
    // At a ratio of 2 in 400 x 100, fitting inside is bound by the height, 200 x 100, and covering
    // by the width, 400 x 200, which sticks out above and below.
    EXPECT_THAT(Get("Frame/Inside")->Size(), IsNear(Vec2(200, 100)));
    EXPECT_THAT(Get("Frame/Cover")->Size(), IsNear(Vec2(400, 200)));
}

} // namespace
