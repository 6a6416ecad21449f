/*
 * Drives lists, sliders, toggles, dropdowns and text fields through simulated fingers, keys and
 * wheel, as a player would. Input is queued, frames pass, and the tests then read values,
 * callbacks and the texts that the UI probe can see. Touches are given in pixels of a 540 x 960
 * screen, while boxes are written in units of half a pixel, so a drag of 100 pixels scrolls by 200
 * units.
 */
#include "platform/input/Input.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiProbe.h"
#include "tests/platform/ui/UiTest.h"

using testing::ElementsAre;

namespace {

using Controls = UiTest;

// Twenty rows of 200 make 4000 units of content behind a view of 1000, which leaves 3000 to
// scroll. On screen the view reaches from y 230 to 730, with Row 0 at the top.
constexpr const char* List = R"(
- name: List
  Box: [800, 1000]
  ScrollView:
  children:
    - name: Rows
      Box: stretch-top
      Column: {fit: true}
      children: [{name: Row$i, repeat: 20, Box: {height: 200}, Button: {}, Label: Row $i}])";

TEST_F(Controls, ADragScrollsAListInsteadOfClickingItsRows)
{
    Show(List);
    int clicks = 0;
    Get<Button>("List/Rows/Row2")->OnClick.Add([&] { ++clicks; });
    const Handle<ScrollView> list = Get<ScrollView>("List");
    // Normalized y runs from 1 at the top to 0 at the end, against the offset, which grows from 0
    // to 3000.
    EXPECT_THAT(list->NormalizedPosition(), IsNear(Vec2(0, 1)));

    // Starts on Row 2. The row moves along with the finger, which is thus still over it when
    // lifted, so that a click would follow if the list did not take the press away from the
    // button.
    Drag({270, 480}, {300, 630}, 10, 30);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Get<Button>("List/Rows/Row2")->IsPressed());
    // 150 pixels upwards are 300 units. The 30 pixels sideways have no effect, as the content is
    // no wider than the view.
    EXPECT_THAT(list->Content()->AnchoredPosition(), IsNear(Vec2(0, 300)));
    // The view now shows 300 to 1300: half of Row 1, which covers 200 to 400, down to half of Row
    // 6. Rows cut by the edge count as visible, those outside do not.
    EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre("Row 1", "Row 2", "Row 3", "Row 4", "Row 5", "Row 6"));

    // The press taken away must not leave the button deaf: an ordinary tap on the same row still
    // clicks.
    Tap(CentreOf("List/Rows/Row2"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AListGlidesSpringsBackAndTakesTheWheel)
{
    Show(List);
    const Handle<ScrollView> list = Get<ScrollView>("List");
    const auto offset = [&] { return list->Content()->AnchoredPosition().y; };

    Drag({270, 400}, {270, 500}, 5);
    Pass(3);
    // The finger accounts for 200 units; the rest is the glide after it was lifted.
    EXPECT_GT(offset(), 400);

    // Back to the top, where pulling down further has no content left to show: the offset goes
    // below 0 and has to return by itself.
    list->SetNormalizedPosition({0, 1});
    Drag({270, 700}, {270, 300});
    EXPECT_LT(offset(), 0);
    Pass(2);
    EXPECT_NEAR(offset(), 0, 0.01f);

    // Far more than the list can scroll, so the offset is held at its end of 3000 with no
    // overshoot. Over a list the wheel is used up by the list, so the game sees no touches from
    // it.
    InputFeed::Wheel(-100);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_NEAR(offset(), 3000, 0.01f);
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 0.001f);
}

TEST_F(Controls, AListThatFitsItsContentIsAsHighAsItsRowsUpToItsLimit)
{
    // The replacement turns on fitting: the view takes the height of its content, here 4000, but
    // no more than 1000.
    Show(Text::Replace(List, "ScrollView:", "ScrollView: {fitUpTo: 1000}"));
    const Handle<Box> view = Get<Box>("List");
    EXPECT_NEAR(view->Size().y, 1000, 0.01f);

    for (int row = 3; row < 20; ++row)
        Scenes::Find("UI")->Find(fmt::format("List/Rows/Row{}", row))->SetActive(false);
    Step();
    // Three rows of 200 are left, below the limit, so the view shrinks around them.
    EXPECT_NEAR(view->Size().y, 600, 0.01f);
    EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre("Row 0", "Row 1", "Row 2"));
}

TEST_F(Controls, ASliderFollowsTheFingerAndReportsEveryChange)
{
    Show("- {name: Volume, Box: [800, 100], Slider: {max: 10}, children: [{name: Bar}, {name: Knob, Box: [60, 60]}]}");
    const Handle<Slider> slider = Get<Slider>("Volume");
    // The slider spans x 70 to 470, so 370 stands for 300 / 400 of 10, which is 7.5. The finger
    // ends far below the slider and still steers it, since a drag stays with what it began on.
    Drag({100, 480}, {370, 100});
    EXPECT_NEAR(slider->Value(), 7.5f, 0.001f);
    EXPECT_THAT(Get("Volume/Bar")->Size(), IsNear(Vec2(600, 100)));
    EXPECT_THAT(CentreOf("Volume/Knob"), IsNear(Vec2(370, 480)));

    std::vector<float> reported;
    slider->OnChanged.Add([&](float value) { reported.push_back(value); });
    // Starting from 7.5, 99 is cut to 10 and reported; 10 is then no change; NaN is dropped
    // without a report; minus infinity is cut to 0. That makes two reports for four calls.
    for (const float value : {99.f, 10.f, NAN, -Math::Infinity})
        slider->SetValue(value);
    EXPECT_THAT(reported, ElementsAre(10, 0));
}

// A fill that ends in the middle of a letter makes the text hard to read, so the slider moves its
// label to one side of that end.
TEST_F(Controls, AProgressBarKeepsItsTextOffTheEndOfItsFill)
{
    Show(R"(
- name: Progress
  Box: [800, 60]
  Slider: {interactable: false, label: Text}
  children: [{name: Bar}, {name: Text, Label: {text: 50%, size: 40, wrap: false}}])");
    const Handle<Slider> slider = Get<Slider>("Progress");
    const Handle<Label> text = Get<Label>("Progress/Text");
    // Dense around 0.5, where the end of the fill would cut through a centred text.
    for (const float value : {0.02f, 0.3f, 0.48f, 0.5f, 0.53f, 0.7f, 1.f}) {
        slider->SetValue(value);
        Step();
        const TextLayout& layout = text->LaidOut();
        Box& box = text->GetBox();
        // Glyph positions are in units of the box and the edge of the fill is in pixels; this is
        // the factor between them.
        const float scale = box.ScreenRect().width / box.LocalRect().width;
        const float first = box.ScreenRect().x + layout.Glyphs().front().position.x * scale;
        // The last letter's position is its start, so its advance, given as a share of the font
        // size, is added to reach the end of the text.
        const float last = first + (layout.Glyphs().back().position.x - layout.Glyphs().front().position.x +
                                    layout.Glyphs().back().advance * layout.FontSize()) *
                                       scale;
        const float edge = Get("Progress/Bar")->ScreenRect().Max().x;
        // Touching is allowed on either side; just an edge strictly between the two ends fails.
        EXPECT_FALSE(first < edge && edge < last) << "at " << value << " the end of the fill, at " << edge
                                                  << ", runs through the letters from " << first << " to " << last;
    }
}

TEST_F(Controls, TogglesAndDropdownsWorkByTouch)
{
    // The name On is quoted because YAML may otherwise read it as a boolean.
    Show(R"(
- {name: Mode, Box: [400, 100], Dropdown: {options: [Test, Live]}, Label: {}}
- {name: Sound, Box: {at: [0, -200], size: [400, 100]}, Toggle: {}, children: [{name: "On", Label: Loud}]})");
    Tap(CentreOf("Mode"));
    // The first Test is the dropdown's own caption, the other two are the options in the open
    // list. Loud is missing, as the toggle starts off.
    EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre("Test", "Test", "Live"));
    // The open list lies over Sound, with Live right at this spot. The tap must choose that option
    // and not reach the toggle beneath.
    Tap(CentreOf("Sound"));
    EXPECT_EQ(Get<Dropdown>("Mode")->Index(), 1);
    EXPECT_FALSE(Get<Toggle>("Sound")->IsOn());

    // The same tap again, now that the list has closed, gets through to the toggle.
    Tap(CentreOf("Sound"));
    EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre("Live", "Loud"));
}

TEST_F(Controls, ATextFieldEditsWholeCharactersUntilATouchElsewhere)
{
    Show("- {name: Mail, Box: [400, 100], TextField: {placeholder: Address}}");
    std::vector<std::string> ended;
    Get<TextField>("Mail")->OnEndEdit.Add([&](std::string text) { ended.push_back(text); });

    // No field is being edited yet, so this text must be lost and not saved up for the field
    // tapped next.
    InputFeed::Type("ignored");
    Settle();
    Tap(CentreOf("Mail"));
    InputFeed::Type("<b>grüß");
    // Left steps back over the ß and Backspace removes the ü. Both letters take two bytes in
    // UTF-8, so an edit by bytes would leave a broken character behind.
    for (const Key key : {Key::Left, Key::Backspace}) {
        InputFeed::KeyDown(key);
        InputFeed::KeyUp(key);
    }
    InputFeed::Type("o\n");
    Settle();
    Tap({10, 10});
    // The line break did not get into the text, and the edit was reported once. The tag is shown
    // as typed, for what a player writes is not markup.
    EXPECT_THAT(ended, ElementsAre("<b>groß"));
    EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre("<b>groß"));

    const std::string tooLong(60, 'w');
    Get<TextField>("Mail")->SetText(tooLong);
    // The text is much wider than the field, which starts at x 170. A tap near that edge has to
    // put the cursor before the first letter, so the field must be showing the beginning of the
    // text.
    Tap({183, 480});
    InputFeed::Type("a");
    Settle();
    EXPECT_EQ(Get<TextField>("Mail")->Text(), "a" + tooLong);
}

} // namespace
