/*
 * Runs tweens, scale pops and camera blends through simulated time and checks where they start,
 * where they end and when they report completion. The helper calls come first, then components set
 * up from scene text and camera blends. The ButtonBoxes tests guard a rule: other code may not
 * move, turn or scale a box that a button uses. Breaking it is refused with a message naming the
 * box and the place that asked, unless the development checks are off.
 */
#include "engine/ui/space/CameraBlend.h"
#include "engine/ui/space/CameraUtils.h"
#include "engine/ui/tweens/ScalePopper.h"
#include "engine/ui/tweens/TweenHelper.h"
#include "engine/ui/tweens/UITweens.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "platform/base/DevelopmentChecks.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Instantiate.h"
#include "tests/engine/ui/UiWorld.h"

using namespace BrellowEngine;

namespace {

using enum Easing::EaseType;

TEST_F(UiTest, HelperTweensEndExactlyEvenAfterALongFrameAndNeverOutliveTheirTarget)
{
    Step();
    int completions = 0;
    const auto count = [&] { ++completions; };
    const Handle<Group> dialog = Add<Group>(), doomed = Add<Group>();
    const Handle<SceneObject> crab = SceneObject::Create("Crab");
    TweenHelper::Fade(dialog, 0, 0.1f, 0, EaseInOut, count);
    TweenHelper::MoveTo(crab, Vec3(0, -30, 0), 0.1f, 0, EaseOutCircle, count);
    TweenHelper::ScalePop(crab, 0.25f, 0.1f, 0, EaseOut);
    TweenHelper::Fade(doomed, 0, 0.1f, 0, Linear, count);
    // The third counted tween loses its target here and its callback must never run, which is why
    // the total below is 2.
    DestroyNow(doomed);

    // One frame three times as long as the tweens. Values land exactly on their ends, and the pop
    // stops at its peak of 1 + 0.25 instead of skipping it; the way back and the completion calls
    // are left to later frames.
    FrameLoop::Step(0.3);
    EXPECT_EQ(dialog->Alpha(), 0);
    EXPECT_EQ(crab->Position(), Vec3(0, -30, 0));
    EXPECT_EQ(crab->LocalScale(), Vec3(1.25f));
    EXPECT_EQ(completions, 0);
    Pass(0.2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(crab->LocalScale(), Math::One);
}

TEST_F(UiTest, HelperTweensStartFromWhereTheTargetIsOnceTheirDelayIsOver)
{
    Step();
    const Handle<Box> label = Add<Box>("Label"), badge = Add<Box>("Badge");
    const Handle<SceneObject> site = SceneObject::Create("Site"), fish = SceneObject::Create("Fish");
    fish->SetPosition({0, 1, 0});
    std::vector<float> numbers;
    int completions = 0;
    const auto count = [&] { ++completions; };
    TweenHelper::MoveTo(label, Vec2(100, 0), 0.2f, 0.5f, Linear, count);
    TweenHelper::MoveTo(badge, Vec3(0, 4, 0), 0.2f, 0, EaseInOut, count);
    TweenHelper::Scale(badge, Vec3(2), 0.2f, 0, EaseOut, count);
    TweenHelper::Scale(site, Math::One, 0.5f, Vec3(0), 0, EaseOutBounce, count);
    TweenHelper::Bounce(fish, 0.4f, 0, 2, EaseIn, count);
    TweenHelper::MoveTo(10.0, 20.0, 0.2f, 0, Linear, count, [&](float value) { numbers.push_back(value); });
    // With no delay the first step is taken inside the call: the site is already near its given
    // start of 0, and the badge has left the ground before any frame has passed.
    EXPECT_LT(site->LocalScale().x, 0.1f);
    EXPECT_GT(badge->Owner().Position().y, 0);

    // Moved during the delay, so the tween has to start from 50. At 0.55 seconds it is a quarter
    // through, at 50 + 50 / 4 = 62.5, between the bounds below. Starting from 0 would give 25.
    label->SetAnchoredPosition({50, 0});
    Pass(0.45);
    EXPECT_EQ(label->AnchoredPosition(), Vec2(50, 0));
    EXPECT_EQ(badge->Owner().Position(), Vec3(0, 4, 0));
    EXPECT_EQ(badge->Owner().LocalScale(), Vec3(2));
    EXPECT_NEAR(fish->Position().y, 1, 0.1f);
    EXPECT_EQ(numbers.back(), 20);
    // The first value reported is already past the start of 10. An overshoot would break the
    // order, since the last value is exactly 20.
    EXPECT_TRUE(std::ranges::is_sorted(numbers) && numbers.front() > 10);
    Pass(0.1);
    EXPECT_GT(label->AnchoredPosition().x, 50);
    EXPECT_LT(label->AnchoredPosition().x, 75);
    Pass(0.3);
    EXPECT_EQ(label->AnchoredPosition(), Vec2(100, 0));
    EXPECT_EQ(site->LocalScale(), Math::One);
    EXPECT_EQ(completions, 6);
}

TEST_F(UiTest, AHelperBounceAndPopGoOutAndComeBack)
{
    const Handle<Box> badge = Add<Box>("Badge");
    const Handle<SceneObject> fish = SceneObject::Create("Fish");
    TweenHelper::Bounce(fish, 1, 0, 2, Linear);
    TweenHelper::ScalePop(badge, 0.2f, 1, 0, EaseInOut);
    // Half of the 1 second is the turning point, with a height of 2 and a scale of 1 + 0.2.
    Pass(0.5);
    EXPECT_NEAR(fish->Position().y, 2, 0.1f);
    EXPECT_NEAR(badge->Owner().LocalScale().x, 1.2f, 0.01f);
    Pass(0.6);
    EXPECT_EQ(fish->Position(), Vec3(0));
    EXPECT_EQ(badge->Owner().LocalScale(), Math::One);
}

TEST_F(UiTest, ASceneChangeEndsHelperTweensWithoutCompletingThem)
{
    int completions = 0;
    const auto count = [&] { ++completions; };
    const Handle<SceneObject> kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();
    TweenHelper::MoveTo(kept, Vec3(0, 5, 0), 1, 0, Linear, count);
    Pass(0.5);
    // The object outlives its scene but the tween does not: the object stays where it had got to
    // and the callback is dropped. The second tween shows that the helper still works on it after
    // the load.
    Scenes::Load("Empty");
    const float reached = kept->Position().y;
    Pass(1);
    EXPECT_EQ(kept->Position().y, reached);
    EXPECT_EQ(completions, 0);

    TweenHelper::MoveTo(kept, Vec3(0, 5, 0), 0.2f, 0, Linear, count);
    Pass(0.3);
    EXPECT_EQ(kept->Position().y, 5);
    EXPECT_EQ(completions, 1);
}

TEST_F(UiTest, OverlappingPopsAlwaysEndAtTheRestingScale)
{
    const Handle<SceneObject> coin = SceneObject::Create("Coin");
    int ends = 0;
    ScalePopper::Pop(coin, 2, 0, 0.21f, Linear, EaseOut, [&] { ++ends; });
    Step(2);
    EXPECT_GT(coin->LocalScale().x, 1.5f);
    // The second pop begins while the first still has the coin above 1.5. It must end at 1, not at
    // the scale it found, and the overtaken pop still reports its end, hence 2. The component is
    // gone afterwards.
    ScalePopper::Pop(coin, 2, 0.3f, 0, Linear, EaseInOut, [&] { ++ends; });
    Pass(0.5);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(coin->LocalScale(), Math::One);
    EXPECT_EQ(coin->GetComponent<ScalePopper>(), nullptr);
}

TEST_F(UiTest, ComponentsFromContentMoveTheirObjects)
{
    LoadScene(R"(
- name: Card
  Box: [10, 10]
  Group:
  UITweenCanvasGroupFade: {_start: AWAKE, _duration: 0.5}
  UITweenMove: {_start: START, _duration: 0.5, _startPosition: [-100, 0], _endPosition: [0, 40]}
  UITweenScale: {_duration: 0.5, _endScale: 2}
  UIRotator: {_speed: 90}
- {name: Leader, position: [8, 0, 0], rotation: 350}
- name: Follower
  rotation: 10
  SmoothedTransform: {_targetTransform: Leader, _smoothingSpecPosX: [EXP, 0.25], _smoothingSpecRotY: [EXP, 0.25]}
- {name: Cloud, SimpleMover: {MoveTime: 0.74, speed: 1, curve: 1}}
)");
    Step();
    EXPECT_FALSE(Find<Group>()->IsInteractable());
    // EXP 0.25 covers a quarter of the gap in this one step: 8 x 0.25 = 2. The turn from 10 to 350
    // goes the short way, 20 degrees back, so a quarter of it leaves 10 - 5 = 5.
    EXPECT_FLOAT_EQ(Scenes::Find("Follower")->Position().x, 2);
    EXPECT_NEAR(Math::ToEuler(Scenes::Find("Follower")->Rotation()).y, 5, 0.01);

    Step(59);
    EXPECT_TRUE(Find<Group>()->IsInteractable());
    EXPECT_EQ(Named<Box>("Card")->AnchoredPosition(), Vec2(0, 40));
    EXPECT_EQ(Scenes::Find("Card")->LocalScale(), Vec3(2));
    // Sixty frames in all make one second, which at a speed of 90 is a quarter turn.
    EXPECT_NEAR(Math::ToEuler(Scenes::Find("Card")->Rotation()).z, 90, 0.1);
    EXPECT_EQ(Scenes::Find("Cloud")->Position().z, 15);
}

TEST_F(UiTest, ACameraBlendsToAStateOrAMovingCameraAndOneOfNoDurationCuts)
{
    const Handle<Camera> camera = Add<Camera>();
    CameraState target = *camera;
    target._pPosition({0, 10, 0});
    CameraBlend(camera, *camera, target, 2, Linear).Update(1);
    EXPECT_EQ(camera->Owner().Position(), Vec3(0, 5, 0));

    const Handle<Camera> moving = Add<Camera>("Moving");
    moving->Owner().SetPositionAndRotation({0, 0, 10}, Math::Euler(0, 90, 0));
    moving->fieldOfView = camera->fieldOfView + 20;
    moving->farClip = camera->farClip * 3;
    camera->Owner().SetPosition({});
    CameraBlend following(camera, *camera, *camera, 2, Linear);
    // The camera passed here is the target, read afresh at each update. Half way to (0, 0, 10) is
    // 5, and half of the 20 extra degrees of view is 10. The second update ends the blend at 20,
    // where the moving camera has gone since.
    following.Update(*moving, 1);
    EXPECT_EQ(camera->Owner().Position(), Vec3(0, 0, 5));
    EXPECT_NEAR(Math::ToEuler(camera->Owner().Rotation()).y, 45, 0.1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, moving->fieldOfView - 10);
    moving->Owner().SetPosition({0, 0, 20});
    following.Update(*moving, 1);
    EXPECT_EQ(camera->Owner().Position(), Vec3(0, 0, 20));
    EXPECT_FLOAT_EQ(camera->farClip, moving->farClip);

    bool isDone = false;
    // A blend of no duration reaches its target and reports completion in its first update, even
    // when no time passes.
    CameraBlend(camera, *camera, target, 0, Linear, [&] { isDone = true; }).Update(0);
    EXPECT_TRUE(isDone);
    EXPECT_EQ(camera->Owner().Position(), Vec3(0, 10, 0));

    Vec3 ground;
    // The camera looks level from a height of 10, so the ray through the middle never meets the
    // ground. The ray through the lower edge dips by half the field of view: 10 / tan 30° = 17.32,
    // which rests on a default view of 60 degrees.
    EXPECT_FALSE(CameraUtils::ViewToWorldPositionOnPlane(camera, {0.5f, 0.5f}, {}, ground));
    EXPECT_TRUE(CameraUtils::ViewToWorldPositionOnPlane(camera, {0.5f, 0}, {}, ground));
    EXPECT_NEAR(ground.z, 17.32, 0.01);
}

TEST_F(UiTest, AShakeEndsAtTheScaleItWasMadeWith)
{
    LoadScene("- {name: Bell, scale: 2, Box: [10, 10], UITweenScaleShake: {_start: MANUAL, _duration: 0.5}}");
    const Handle<SceneObject> bell = Scenes::Find("Bell");
    // Changed after loading but before the shake, which still has to end at the 2 from the scene
    // text and not at this 5.
    bell->SetLocalScale(Vec3(5));
    Find<UITweenScaleShake>()->StartTween();
    Step(4);
    EXPECT_NE(bell->LocalScale(), Vec3(2));
    Pass(1);
    EXPECT_EQ(bell->LocalScale(), Vec3(2));
    EXPECT_FALSE(UITweenBase::_pIsTweening());
}

/// A button with a second box, beside one that sits inside a box of its own, as a goal card's does.
class ButtonBoxes : public UiTest {
protected:
    ButtonBoxes()
    {
        LoadScene(R"(
- {name: Input, OverridableInputModule: }
- name: Hud
  Canvas:
  Box: [400, 400]
  children:
    - {name: Collect, Box: {anchor: left, size: 100}, Group: , ProjectButton: {_rectTransformOverride: Coin}}
    - {name: Coin, Box: [20, 20]}
    - {name: Card, Box: {anchor: right, size: 200}, children: [{name: Claim, Box: [100, 100], ProjectButton: }]}
)");
        Step();
        collect = Scenes::Find("Hud/Collect");
        coin = Scenes::Find("Hud/Coin");
    }

    // Matches a callable that throws a logic_error with both parts in its message. The matcher
    // runs the callable itself, so tests pass a lambda and not the result of a call.
    static auto Refusal(std::string_view origin, std::string_view box)
    {
        return testing::ThrowsMessage<std::logic_error>(
            testing::AllOf(testing::HasSubstr(origin), testing::HasSubstr(box)));
    }

    Handle<SceneObject> collect, coin;
};

TEST_F(ButtonBoxes, EveryTweenThatMovesTurnsOrScalesAButtonsBoxIsRefusedNamingTheBoxAndTheCode)
{
    const Handle<SceneObject> take = collect;
    const Handle<Box> box = take->GetComponent<Box>();
    const std::function<void()> tweens[] = {
        [&] { Tween::Move(take, Vec3(1), 1); },
        [&] { Tween::MoveLocal(take, Vec3(1), 1); },
        [&] { Tween::MoveAnchored(box, Vec2(1), 1); },
        [&] { Tween::MoveAnchoredY(box, 1, 1); },
        [&] { Tween::Rotate(take, Math::Euler(0, 0, 90), 1); },
        [&] { Tween::RotateLocal(take, Math::Euler(0, 0, 90), 1); },
        [&] { Tween::Roll(take, 90, 1); },
        [&] { Tween::LookAt(take, Vec3(1), 1); },
        [&] { Tween::Scale(take, Vec3(2), 1); },
        [&] { Tween::Jump(take, Vec3(1), 1, 1, 1); },
        [&] { Tween::JumpLocal(take, Vec3(1), 1, 1, 1); },
        [&] { Tween::Through(take, {Vec3(1), Vec3(2)}, 1); },
        [&] { Tween::PunchScale(take, Vec3(0.2f), 1); },
        [&] { Tween::ShakeScale(take, 1, Vec3(0.2f)); },
        [&] { Tween::ShakeRotation(take, 1, Vec3(10)); },
        // The helper's own tweens, which take their first step inside the call.
        [&] { TweenHelper::MoveTo(take, Vec3(1), 1, 0, Linear); },
        [&] { TweenHelper::MoveTo(box, Vec3(1), 1, 0, Linear); },
        [&] { TweenHelper::MoveTo(box, Vec2(1), 1, 0, Linear); },
        [&] { TweenHelper::Scale(box, Vec3(2), 1, 0, Linear); },
        [&] { TweenHelper::Scale(take, Vec3(2), 1, Vec3(0), 0, Linear); },
        [&] { TweenHelper::ScalePop(box, 0.2f, 1, 0, Linear); },
        [&] { TweenHelper::ScalePop(take, 0.2f, 1, 0, Linear); },
        [&] { TweenHelper::Bounce(take, 1, 0, 2, Linear); },
    };
    const Vec3 place = take->Position();
    // Each tween has to throw inside its own call. The kind is the position in the table, which
    // tells a failing entry from its neighbours.
    for (size_t kind = 0; kind < std::size(tweens); ++kind)
        EXPECT_THAT(tweens[kind], Refusal("The code at tests/engine/ui/TweenTests.cpp:",
                                          "tweens the box of the button at 'Hud/Collect'"))
            << "kind " << kind;

    // Must stay directly above the lambda, because the message carries the source line of the
    // tween call. The space after the number in the expected text keeps a longer number from
    // matching.
    const int line = __LINE__ + 1;
    const auto scaleTheCoin = [&] { Tween::Scale(coin, Vec3(2), 1); };
    EXPECT_THAT(scaleTheCoin, Refusal(fmt::format("The code at tests/engine/ui/TweenTests.cpp:{} ", line),
                                      "tweens 'Hud/Coin', the second box of the button at 'Hud/Collect'"));
    Pass(0.5);
    EXPECT_EQ(take->Position(), place);
    EXPECT_EQ(take->LocalScale(), Math::One);
    EXPECT_EQ(coin->LocalScale(), Math::One);
}

TEST_F(ButtonBoxes, TheButtonsOwnFeedbackAFadeAndABoxThatHoldsAButtonStillTween)
{
    // The press feedback scales the coin, the button's second box, and the same rule has to let it
    // through.
    Tap("Collect");
    EXPECT_EQ(ProjectButton::_pCurrentButton(), collect->GetComponent<ProjectButton>());
    EXPECT_NE(coin->LocalScale(), Math::One);
    // A fade moves no box, and Card is only the parent of a button, not a box that one uses.
    Tween::Fade(collect->GetComponent<Group>(), 0.5f, 0.1f);
    Tween::MoveAnchored(Named<Box>("Card"), Vec2(50, 0), 0.1f);
    TweenHelper::Scale(Named<Box>("Card"), Vec3(1.5f), 0.1f, 0, Linear);
    Pass(0.5);
    EXPECT_EQ(collect->LocalScale(), Math::One);
    EXPECT_EQ(Named<Box>("Card")->Owner().LocalScale(), Vec3(1.5f));
    EXPECT_EQ(collect->GetComponent<Group>()->Alpha(), 0.5f);
    EXPECT_EQ(Named<Box>("Card")->AnchoredPosition(), Vec2(50, 0));
    EXPECT_TRUE(Math::Approximately(coin->LocalScale(), Math::One));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ButtonBoxes, ATweenComponentOnAButtonsBoxInATemplateIsRefusedNamingTheTemplate)
{
    ContentPack::Provide("templates/tests/prize.yaml", R"(
name: Prize
Box: [100, 100]
children:
  - name: Claim
    Box: [80, 80]
    ProjectButton:
    UITweenScale: {_duration: 0.5, _endScale: 2}
)");
    // This refusal does not reach the caller: Instantiate still returns the object and the message
    // is found in the log. It is allowed beforehand because it is raised while the template is
    // being built.
    LogCapture::AllowException("the box of the button");
    const Handle<SceneObject> prize = Instantiate(Resources::LoadTemplate("templates/tests/prize"), collect->Parent());
    ASSERT_THAT(log.Errors(), testing::SizeIs(1));
    // The template's text opens with a line break, so its name is on row 2 and the UITweenScale on
    // row 8. Adding a row above it changes the 8 expected here.
    EXPECT_THAT(log.Errors()[0], testing::HasSubstr(fmt::format(
                                     "The UITweenScale at '{0}/Claim' (written in templates/tests/prize.yaml:8) tweens "
                                     "the box of the button at '{0}/Claim'",
                                     prize->Path())));
}

TEST_F(ButtonBoxes, TheShippedGameLetsATweenOfAButtonsBoxRun)
{
    DevelopmentChecks::Set(false);
    Tween::Scale(collect, Vec3(2), 0.1f);
    Pass(0.5);
    // The switch is set through a static call and not on this test's world, so it is turned on
    // again before the test ends.
    DevelopmentChecks::Set(true);
    EXPECT_EQ(collect->LocalScale(), Vec3(2));
}

} // namespace
