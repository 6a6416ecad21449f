/*
 * Drives the UI toolkit through small scenes and stubs and compares the results with figures
 * worked out by hand. The list tests scroll the content, step a frame and read which rows their
 * owner was given; the focus test walks a dpad over made-up screens; the input tests feed keys and
 * read edges and ramps; the rest check layout and mesh arithmetic.
 */
#include "engine/ui/input/AnalogButton.h"
#include "engine/ui/input/AnalogDpad.h"
#include "engine/ui/input/DpadUI.h"
#include "engine/ui/lists/ScrollingPooledList.h"
#include "engine/ui/space/FlatMeshCreator.h"
#include "platform/content/ContentPack.h"
#include "tests/engine/ui/UiWorld.h"

using namespace BrellowEngine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Remembers which row object shows which index. Rows that are handed back are erased, so the map's
// first and last keys are the ends of the live window.
struct Rows : Component, ScrollingPooledListBase::IOwner {
    int _pElementCount() const override { return count; }
    void InitialiseElementUI(Handle<SceneObject> row, int index) override { shown[index] = row; }
    void UninitialiseElementUI(Handle<SceneObject>, int index) override { shown.erase(index); }

    int count = 100;
    std::map<int, Handle<SceneObject>> shown;
};

TEST_F(UiTest, APooledListKeepsOnlyItsWindowAliveInsideItsPadding)
{
    Types::Register<Rows>();
    ContentPack::Provide("templates/test_row.yaml", "Box: [10, 50]");
    LoadScene(R"(
- name: List
  Box: [400, 300]
  Rows:
  VerticalScrollingPooledList: {_owner: ., _listElementUIPrefab: templates/test_row, _listElementUIPoolSize: 8,
                                _listElementSpacing: 10, _listElementAllocPadding: 1, _listPadding: [20, 0]}
)");
    const Handle<Rows> rows = Find<Rows>();
    const auto list = Find<ScrollingPooledListBase>();
    ASSERT_EQ(rows->shown.size(), 8u);
    // 400 less the padding of 20 on either side is 360; the height comes from the template.
    EXPECT_EQ(rows->shown[0]->GetComponent<Box>()->Size(), Vec2(360, 50));

    // Rows of 50 with gaps of 10 repeat every 60, so 180 puts row 3 on top. One row of allocation
    // padding makes 2 the first, and the pool of eight ends at 9.
    list->_pScrollRect()->Content()->SetAnchoredPosition({0, 180});
    Step();
    EXPECT_EQ(rows->shown.begin()->first, 2);
    EXPECT_EQ(rows->shown.rbegin()->first, 9);
    EXPECT_EQ(rows->shown[9]->GetComponent<Box>()->OffsetMax().y, list->GetElementPosition(9));

    rows->count = 0;
    list->OnElementCountChanged();
    list->FullReset();
    EXPECT_THAT(rows->shown, IsEmpty());
}

TEST_F(UiTest, AHorizontalListScrollsToTheRight)
{
    Types::Register<Rows>();
    ContentPack::Provide("templates/test_column.yaml", "Box: [50, 10]");
    LoadScene(R"(
- name: List
  Box: [200, 100]
  Rows:
  HorizontalScrollingPooledList: {_owner: ., _listElementUIPrefab: templates/test_column, _listElementUIPoolSize: 5,
                                  _listPadding: [0, 10]}
)");
    // A negative x brings in columns from the right. Three columns of 50 are scrolled off, so
    // column 3 starts at 150; its height is 100 less 10 above and below.
    Find<ScrollingPooledListBase>()->_pScrollRect()->Content()->SetAnchoredPosition({-150, 0});
    Step();
    const auto& shown = Find<Rows>()->shown;
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown.begin()->first, 3);
    EXPECT_EQ(shown.at(3)->GetComponent<Box>()->OffsetMin().x, 150);
    EXPECT_EQ(shown.at(3)->GetComponent<Box>()->Size(), Vec2(50, 80));
}

TEST_F(UiTest, AGridCentresItsLastRowOnItsOwn)
{
    LoadScene(R"(
- name: Grid
  Box: [400, 200]
  ProjectGridLayoutGroup: {columns: 4, align: center}
  children: [{name: Cell$i, repeat: 6, Box: }]
)");
    Named<Box>("Grid")->LayOutNow();
    // Cells are 400 / 4 = 100 wide. The last row holds only two, so it starts at (400 - 200) / 2 =
    // 100.
    EXPECT_EQ(Named<Box>("Cell0")->OffsetMin().x, 0);
    EXPECT_EQ(Named<Box>("Cell4")->OffsetMin().x, 100);
}

struct Spot : DpadUI::IElement {
    Spot(DpadUI::IScreen* screen, Vec2 at) : screen(screen), at(at) {}
    DpadUI::IScreen* _pScreen() const override { return screen; }
    Rect _pRect() const override { return {at.x, at.y, 10, 10}; }
    int _pDepth() const override { return 0; }
    bool _pIsVisible() const override { return true; }
    void RefreshRect() override {}
    void OnGainedFocus() override {}
    void OnLostFocus() override {}

    DpadUI::IScreen* screen;
    Vec2 at;
};

// Each spot points back at its screen, so a Spots must stay where it was built: a copy's elements
// would still name the first one.
struct Spots : DpadUI::IScreen {
    Spots(int depth, std::vector<Vec2> places) : depth(depth)
    {
        for (const Vec2& at : places)
            spots.emplace_back(this, at);
    }
    int _pElementCount() const override { return static_cast<int>(spots.size()); }
    DpadUI::IElement* GetElement(int i) const override { return &spots[i]; }
    DpadUI::IElement* _pInitialFocusElement() const override { return nullptr; }
    int _pDepth() const override { return depth; }
    bool _pIsBlocking() const override { return true; }
    bool _pIsScrollingHorizontal() const override { return false; }
    bool _pIsScrollingVertical() const override { return false; }
    bool GetBlockingElementDepth(int&) const override { return false; }
    void OnElementGainedFocus(DpadUI::IElement*) override {}
    void OnElementLostFocus(DpadUI::IElement*) override {}

    int depth;
    mutable std::vector<Spot> spots;
};

TEST_F(UiTest, FocusGoesStraightBeforeNearAndStaysOnScreenAndInsideAPopup)
{
    // Going right from (0, 0), the spot at (20, 20) is nearest but off the line, so (100, 0) wins,
    // then (200, 0). The third press stays there, because (9000, 0) is off the screen.
    Spots page(0, {{0, 0}, {20, 20}, {200, 0}, {100, 0}, {9000, 0}}), popup(1, {{50, 0}});
    DpadUI dpad("test");
    dpad.OnShowScreen(&page);
    dpad.OnShowScreenComplete(&page);
    for (const int expected : {3, 2, 2}) {
        dpad.ChangeFocus({1, 0});
        EXPECT_EQ(dpad._pFocusElement(), page.GetElement(expected));
    }

    dpad.OnShowScreen(&popup);
    dpad.OnShowScreenComplete(&popup);
    dpad.ChangeFocus({1, 0});
    EXPECT_EQ(dpad._pFocusElement(), popup.GetElement(0));
    dpad.OnExitScreen(&popup);
    // Focus is dropped when the exit starts and comes back only when it completes, and then to the
    // page's element 0, not to element 2 which had it before.
    EXPECT_EQ(dpad._pFocusElement(), nullptr);
    dpad.OnExitScreenComplete(&popup);
    EXPECT_EQ(dpad._pFocusElement(), page.GetElement(0));
}

TEST_F(UiTest, AnalogInputReportsEdgesOnceAndRamps)
{
    LoadScene("- {name: Pedal, AnalogButton: {_params: [0.5, linear, 1, linear]}}");
    AnalogDpad dpad;
    int presses = 0;
    dpad._pOnJustPressedLeft.Add([&] { ++presses; });
    InputFeed::KeyDown(Key::A);
    Find<AnalogButton>()->OnPressed();
    Step();
    for (int i = 0; i < 40; ++i) {
        dpad.OnUpdate();
        Step();
    }
    EXPECT_EQ(presses, 1);
    Find<AnalogButton>()->OnReleased();
    // The fall from 1 takes a second, so a quarter of a second leaves 0.75.
    Pass(0.25);
    EXPECT_NEAR(Find<AnalogButton>()->_pValue(), 0.75, 0.01);
}

TEST_F(UiTest, EachDirectionOfTheDpadIsPressedAndReleasedOnce)
{
    using State = bool (AnalogDpad::*)() const;
    struct Direction {
        Key key;
        State pressed, justPressed, justReleased;
    };
    const Direction directions[] = {
        {Key::W, &AnalogDpad::_pIsPressedUp, &AnalogDpad::_pIsJustPressedUp, &AnalogDpad::_pIsJustReleasedUp},
        {Key::S, &AnalogDpad::_pIsPressedDown, &AnalogDpad::_pIsJustPressedDown, &AnalogDpad::_pIsJustReleasedDown},
        {Key::A, &AnalogDpad::_pIsPressedLeft, &AnalogDpad::_pIsJustPressedLeft, &AnalogDpad::_pIsJustReleasedLeft},
        {Key::D, &AnalogDpad::_pIsPressedRight, &AnalogDpad::_pIsJustPressedRight, &AnalogDpad::_pIsJustReleasedRight},
    };
    AnalogDpad dpad;
    // Counts over the whole table, so a result of 1 also proves that the key lit no other
    // direction.
    const auto held = [&] {
        int count = 0;
        for (const Direction& direction : directions)
            count += (dpad.*direction.pressed)();
        return count;
    };
    for (const Direction& direction : directions) {
        SCOPED_TRACE(static_cast<int>(direction.key));
        InputFeed::KeyDown(direction.key);
        Step();
        dpad.OnUpdate();
        EXPECT_TRUE((dpad.*direction.justPressed)());
        EXPECT_EQ(held(), 1);
        // No Step comes between these updates: an edge lasts for one OnUpdate of the dpad, not for
        // one frame.
        dpad.OnUpdate();
        EXPECT_TRUE((dpad.*direction.pressed)() && !(dpad.*direction.justPressed)());

        InputFeed::KeyUp(direction.key);
        Step();
        dpad.OnUpdate();
        EXPECT_TRUE((dpad.*direction.justReleased)());
        dpad.OnUpdate();
        EXPECT_FALSE((dpad.*direction.justReleased)());
        EXPECT_EQ(held(), 0);
    }
}

TEST_F(UiTest, AFlatMeshIsAGridOfWholeCells)
{
    Vec2i cells;
    const MeshData mesh =
        FlatMeshCreator::CreateMesh({{9, 4}, {2, 2}, {2, 2}, Math::Right, Math::Forward}, cells)->Data();
    // Cells are whole, so 9 / 2 = 4.5 becomes 5. The mesh starts at -9 / 2 = -4.5 and runs 5 x 2 =
    // 10 to 5.5, going past the size asked for on that side only.
    EXPECT_EQ(cells, Vec2i(5, 2));
    EXPECT_EQ(mesh.positions.front(), Vec3(-4.5f, 0, 2));
    EXPECT_EQ(mesh.positions.back(), Vec3(5.5f, 0, -2));
    EXPECT_EQ(mesh.normals.front(), Math::Up);
    EXPECT_EQ(mesh.uvs[0].back(), Vec4(5, 0, 0, 0));
    // A row has six vertices, so the last cell, row 1 and column 4, has corners 6 + 4 = 10 and 11,
    // with 16 and 17 in the next row.
    EXPECT_THAT(std::span(mesh.subMeshes[0]).last(6), ElementsAre(10, 11, 16, 11, 17, 16));
}

} // namespace
