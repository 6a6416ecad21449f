/*
 * Follows a touch from the input feed through the event system to the component that hears it.
 * Tests cover which object is hit, in which order events arrive, what blocks them, and what
 * happens when the system is switched off, destroyed or fed by another source. Most count clicks
 * or record event names, then compare them with taps at known pixels. The UI probe, which predicts
 * where a button can be touched, is held against real taps.
 */
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Group.h"
#include "platform/ui/Polygon.h"
#include "platform/ui/UiProbe.h"
#include "tests/platform/ui/UiTest.h"

using testing::ElementsAre;

namespace {

// Writes down events in the order they arrive, each followed by a space, so one string comparison
// checks both which came and when.
class Recorder : public Component, public IPressHandler, public IHoverHandler {
public:
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }

    std::string heard;
};

class Pointer : public UiTest {
public:
    void Count(Handle<Button> button)
    {
        button->OnClick.Add([this] { ++clicks; });
    }
    // Names of what lies under a point, topmost first.
    std::vector<std::string> NamesAt(Vec2 point)
    {
        std::vector<std::string> names;
        for (const Handle<SceneObject>& hit : EventSystem::HitsAt(point))
            names.push_back(hit->Name());
        return names;
    }

    const Vec2 centre{270, 480};
    int clicks = 0;
};

TEST_F(Pointer, APressBubblesUpAndClicksOnlyWhereItBegan)
{
    // Face is what the finger hits, while the recorder sits on Target, which draws nothing itself.
    // Events have to climb to the parent to be heard.
    Show("- {name: Target, Box: [200, 200], children: [{name: Face, Panel: {}}]}");
    const auto recorder = Get("Target")->Owner().AddComponent<Recorder>();

    Tap(centre);
    EXPECT_EQ(std::exchange(recorder->heard, {}), "enter down up click exit ");
    // Leaving while pressed gives the exit at once. The release still goes to where the press
    // began, but without a click, as the finger is elsewhere by then.
    Drag(centre, {20, 20});
    EXPECT_EQ(std::exchange(recorder->heard, {}), "enter down exit up ");

    InputFeed::FingerDown(0, centre);
    Step();
    // Switched off in the middle of a press: the pressed object still gets its up and exit, so it
    // is not left pressed, but no click. The tap that follows is not heard at all.
    Find<EventSystem>()->SetEnabled(false);
    InputFeed::FingerUp(0);
    Tap(centre);
    EXPECT_EQ(recorder->heard, "enter down up exit ");
}

TEST_F(Pointer, HitsGoByOrderGroupsMasksAndPose)
{
    Show(R"(
- {name: Popup, Canvas: {order: 5}, Panel: {}, Group: {alpha: 0}}
- {name: Back, Panel: {}, children: [{name: Front, Panel: {}}, {name: Caption, Label: Hello}]}
- {name: Hand, Group: {blocksPointer: false}, children: [{name: Finger, Panel: {}}]}
- {name: Hidden, Canvas: {enabled: false}, Panel: {}}
- {name: Flat, scale: 0, Panel: {}}
- {name: Window, Box: [100, 100], Mask: {}, children: [{name: Masked, Box: [900, 900], Panel: {}}]}
- {name: Turned, rotation: [0, 0, 90], Box: [800, 20], Panel: {}})");
    // Popup is on top through its canvas order, and its alpha of 0 hides it without letting
    // touches through. Finger, Hidden and Flat are passed over, for a group that does not block, a
    // disabled canvas and a scale of 0. The label is no target either.
    EXPECT_THAT(NamesAt(centre), ElementsAre("Popup", "Turned", "Masked", "Front", "Back"));
    // The window masks Masked to 50 x 50 pixels, so 100 to the side misses it. Turned, upright
    // after its quarter turn, is 10 pixels wide and 400 high: missed here, but hit 100 above the
    // centre.
    EXPECT_THAT(NamesAt(centre + Vec2(100, 0)), ElementsAre("Popup", "Front", "Back"));
    EXPECT_THAT(NamesAt(centre + Vec2(0, 100)), ElementsAre("Popup", "Turned", "Front", "Back"));
}

TEST_F(Pointer, TheProbeAgreesWithRealTouches)
{
    Show(R"(
- {name: Menu, Group: {}, children: [{name: Buy, Box: [400, 200], Button: {}, Label: <b>Buy</b> now}]}
- {name: Badge, Box: [50, 50], Panel: {}}
- {name: Faded, Group: {alpha: 0}, Label: Unseen}
- {name: Cover, active: false, Box: stretch, Panel: {}})");
    const Handle<Button> buy = Get<Button>("Menu/Buy");
    Count(buy);
    EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre("Buy now"));
    // Badge covers the middle of the button, so the probe must offer another point. The tap on the
    // centre shows that this spot is indeed blocked.
    const Vec2 point = UiProbe::ReachableButtons().at(0).point;
    Tap(centre);
    EXPECT_EQ(clicks, 0);

    // Three ways to make the button unreachable: covered, disabled through its group, disabled
    // itself. Each can be undone, so they are tried one at a time.
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { Get("Cover")->Owner().SetActive(on); },
        [&](bool on) { Get<Group>("Menu")->SetInteractable(!on); },
        [&](bool on) { buy->SetInteractable(!on); },
    };
    for (const auto& obstacle : obstacles) {
        for (const bool on : {true, false}) {
            obstacle(on);
            Tap(point);
            // Taking the count and setting it to 0 in one go lets each tap be judged by itself.
            EXPECT_EQ(std::exchange(clicks, 0), on ? 0 : 1);
            EXPECT_EQ(UiProbe::TouchPoint(buy->Owner()).has_value(), !on);
        }
    }
}

TEST_F(Pointer, AButtonMayDestroyTheWholeUiWhileItIsPressed)
{
    Show("- {name: Quit, Button: {}}");
    Get<Button>("Quit")->OnClick.Add([] { DestroyNow(Scenes::Find("UI")); });
    // A second finger stays down elsewhere, so the event system still has a touch in hand when the
    // click handler destroys it along with the UI.
    InputFeed::FingerDown(1, {10, 10});
    Tap(centre);
    EXPECT_FALSE(EventSystem::Current());
}

TEST_F(Pointer, SignsInTheWorldAreClickableButLeaveTheWheelToThePark)
{
    Show("");
    LoadScene(R"(
- {name: Eye, position: [0, 10, -10], rotation: [45, 0, 0], Camera: {main: true}}
- {name: Sign, position: [1, 0, 0], scale: 0.01, Canvas: world, Box: [150, 100], Button: {}})");
    Count(Find<Button>());
    Step();
    const Vec2 point = Find<Button>()->GetBox().ScreenRect().Center();
    // The sign is 1.5 wide around x = 1 and so begins at 0.25. The camera looks at x = 0, so a tap
    // in the middle passes it by.
    Tap(centre);
    Tap(point);
    EXPECT_EQ(clicks, 1);

    InputFeed::Wheel(1);
    Step();
    // No list is there to use the wheel up, so the game receives it as two touches, like a pinch.
    EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(Pointer, AReplacedSourceIsAskedOnceAFrameForEachTouch)
{
    struct OneTap : TouchSource {
        int TouchCount() override { return asked < 2 ? 1 : 0; }
        Touch TouchAt(int) override
        {
            // Each call moves the script on, from Began to Ended. Asked twice in the first frame,
            // the touch would already be over, and the button would not be pressed at the first
            // check.
            return {1, {270, 480}, {}, asked++ == 0 ? TouchPhase::Began : TouchPhase::Ended};
        }
        int asked = 0;
    };
    Show("- {name: Buy, Button: {}}");
    Count(Get<Button>("Buy"));
    Find<EventSystem>()->SetTouchSource(Add<OneTap>());
    Step();
    EXPECT_TRUE(Get<Button>("Buy")->IsPressed());
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, AFlatRayFindsTheSectorUnderASwingingArrow)
{
    Show(R"(
- {name: Left, Polygon: {sector: [300, 400, -60, 0]}}
- {name: Right, Polygon: {sector: [300, 400, 0, 60]}})");
    // Starts at a radius in units, turned into world units by 192, and looks 0.5 further outwards,
    // which is 96 units. From 250 it reaches 346 and so enters the ring at 300; from 100 it ends
    // at 196, short of it. Angles run clockwise from the top.
    const auto hit = [](float degrees, float fromRadius) {
        const Vec2 up(std::sin(degrees * Math::DegToRad), std::cos(degrees * Math::DegToRad));
        const Handle<Polygon> polygon = Polygon::Raycast(up * fromRadius / 192.f, up, 0.5f);
        return polygon ? polygon->Name() : "";
    };
    EXPECT_EQ(hit(-20, 250), "Left");
    EXPECT_EQ(hit(20, 350), "Right");
    EXPECT_EQ(hit(20, 100), "");
    EXPECT_EQ(hit(70, 250), "");
    // A negative turn about z is clockwise, so Right now covers 30 to 90 degrees and the ray at
    // 70, which found nothing before, meets it.
    Get("Right")->Owner().SetLocalRotation(Math::Euler(0, 0, -30));
    EXPECT_EQ(hit(70, 250), "Right");
}

} // namespace
