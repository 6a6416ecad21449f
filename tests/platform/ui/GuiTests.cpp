/*
 * Tests the immediate-mode interface, whose controls are declared anew by a hook whenever it is
 * drawn and keep their values in the caller's variables. A small component forwards that hook to a
 * lambda, so a test can say what is drawn and watch the captured variables change. Taps count y
 * from the bottom of the screen, while the interface counts it from the top.
 */
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gui.h"
#include "tests/platform/ui/UiTest.h"

namespace {

// The function has to be set before the next frame draws, since calling an empty one throws.
class Page : public Component {
public:
    std::function<void()> draw;

private:
    void DrawGui() override { draw(); }
};

using ImmediateUi = UiTest;

TEST_F(ImmediateUi, ButtonsAreFoundByTextScrollAndKeepTouchesFromTheGame)
{
    Show("- {name: Behind, Button: {}}");
    Get<Button>("Behind")->OnClick.Add([] { ADD_FAILURE() << "the touch fell through"; });
    Vec2 scroll;
    std::vector<int> pressed;
    Add<Page>()->draw = [&] {
        Gui::BeginScroll({20, 100, 300, 200}, scroll, {0, 0, 200, 1000});
        for (int i = 0; i < 10; ++i) {
            const Rect slot{0, 100.f * i, 200, 95};
            Gui::SetEnabled(i != 0);
            // The button has no text of its own; it goes by the label drawn over it, without its
            // tags.
            if (Gui::Button(slot, ""))
                pressed.push_back(i);
            Gui::Label(slot, fmt::format("<b>Slot</b> {}", i));
        }
        Gui::EndScroll();
    };
    Step(2);
    // The area shows 200 of 1000 units, that is slots 0 and 1, and slot 0 is disabled.
    ASSERT_EQ(Gui::ShownButtons().size(), 1u);
    EXPECT_EQ(Gui::ShownButtons()[0].text, "Slot 1");
    Tap(Gui::ShownButtons()[0].point);
    // 960 - 820 = 140 from the top, which is 40 into the area and so on slot 0. A disabled button
    // does not react, but still keeps the touch from the button behind.
    Tap({100, 820});

    InputFeed::Wheel(-100);
    Settle();
    // Held at the end, 1000 - 200. Slots 8 and 9 are now in view, so index 1 below is slot 9.
    EXPECT_EQ(scroll.y, 800);
    Tap(Gui::ShownButtons().at(1).point);
    EXPECT_THAT(pressed, testing::ElementsAre(1, 9));

    // The caller's variable is the scroll position itself, so code can set it and the area must
    // follow.
    scroll = {};
    Step(3);
    EXPECT_EQ(Gui::ShownButtons().at(0).text, "Slot 1");
}

TEST_F(ImmediateUi, FieldsAreEditedEvenWhenAHookLeavesItsAreaOpen)
{
    Show("");
    std::string name = "Pip";
    bool flag = false;
    Add<Page>()->draw = [&] {
        // Never closed here. The open area must not break this frame or shift the next one.
        Gui::BeginArea({0, 0, 400, 400});
        name = Gui::FlowTextField(name);
        flag = Gui::FlowToggle(flag, "Flag");
    };
    Step(2);
    Tap({300, 950});
    // Goes in at the end of what the field already holds.
    InputFeed::Type("pa");
    Settle();
    // Text fields are not listed among the buttons, so index 0 is the toggle.
    Tap(Gui::ShownButtons().at(0).point);
    EXPECT_EQ(name, "Pippa");
    EXPECT_TRUE(flag);
    EXPECT_THROW(Gui::Label({}, "outside the hook"), std::logic_error);
}

} // namespace
