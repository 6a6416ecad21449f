/*
 * Runs tweens on a crate for counted frames, 60 to the second, and compares the result with values
 * worked out by hand. The tests cover where a tween starts and ends, how it is paused, rewound and
 * killed, and what its callbacks and waiting routines may do. Note() makes callbacks that write to
 * a list, so both the number and the order of complete and kill can be checked.
 */
#include "platform/animation/PreparedShake.h"
#include "platform/base/Enum.h"
#include "platform/ui/Box.h"
#include "platform/ui/Group.h"
#include "tests/support/Near.h"
#include "tests/support/World.h"

using namespace Platform;
using testing::ElementsAre;

namespace {

class Tweens : public WorldTest {
protected:
    // The text is captured by value, because the callback runs long after the caller's argument is
    // gone.
    Callback<> Note(std::string text)
    {
        return [this, text] { notes.push_back(text); };
    }

    Handle<SceneObject> crate = SceneObject::Create("Crate");
    std::vector<std::string> notes;
};

TEST(Eases, RunFromZeroToOneWithoutAJump)
{
    for (const Enumerator& each : Enumerators<EEase>()) {
        const auto ease = static_cast<EEase>(each.value);
        // Neighbouring samples are a thousandth apart, so a difference above 0.03 means a jump.
        // Going through the enumerators brings new eases into the test by themselves.
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Eased(ease, step / 1000.f), Eased(ease, (step + 1) / 1000.f), 0.03)
                << each.name << " at " << step;
    }
    // In the first half the curve is 4t³, and 4 × 0.25³ = 0.0625.
    EXPECT_FLOAT_EQ(Eased(EEase::IN_OUT_CUBIC, 0.25f), 0.0625f);
    // This ease overshoots its goal before settling, so values above 1 must not be clamped.
    EXPECT_GT(Eased(EEase::OUT_BACK, 0.7f), 1);
}

TEST_F(Tweens, StartFromWhereTheTargetIsAfterTheDelayAndEndExactly)
{
    // An inactive target is still moved.
    crate->SetActive(false);
    const Tween tween = Tween::Move(crate, {10, 0, 0}, 1).Delay(0.5f).OnComplete(Note("complete")).OnKill(Note("kill"));
    Step(20);
    // Moved during the delay of 30 frames, so the tween has to read its start when the delay ends.
    // At frame 60 it is half way in time, where the default ease has covered 0.75 of the 8 units
    // from x = 2.
    crate->SetPosition({2, 0, 0});
    Step(40);
    EXPECT_THAT(crate->Position(), IsNear({2 + 8 * 0.75f, 0, 0}));
    Step(31);
    EXPECT_EQ(crate->Position(), Vec3(10, 0, 0));
    EXPECT_TRUE(tween.IsDone());
    EXPECT_THAT(notes, ElementsAre("complete", "kill"));
}

TEST_F(Tweens, EachKindIsWhereItShouldBeHalfWay)
{
    // Each call makes a new crate under a deck at z = 100, so that mixing up local and world
    // coordinates shows. The start functions capture crate by reference and therefore act on the
    // new one. With a linear ease, 30 frames are half of one second.
    const auto moved = [&](auto start) {
        crate = SceneObject::Create("Crate", SceneObject::Create("Deck"));
        crate->Parent()->SetPosition({0, 0, 100});
        start().Ease(EEase::LINEAR);
        Step(30);
        return crate;
    };
    EXPECT_THAT(moved([&] { return Tween::MoveLocal(crate, {4, 0, 0}, 1); })->Position(), IsNear({2, 0, 100}));
    EXPECT_THAT(moved([&] { return Tween::Jump(crate, {4, 0, 100}, 3, 1, 1); })->Position(), IsNear({2, 3, 100}));
    // With two jumps, half way is the landing between them, so the height is 0 and not 3.
    EXPECT_THAT(moved([&] { return Tween::JumpLocal(crate, {4, 0, 0}, 3, 2, 1); })->Position(), IsNear({2, 0, 100}));
    EXPECT_THAT(moved([&] { return Tween::Through(crate, {{3, 3, 100}, {6, 0, 100}}, 1); })->Position(),
                IsNear({3, 3, 100}));
    // BySpeed() turns the 4 into units per second: half a second covers 2 of the 50.
    EXPECT_THAT(moved([&] { return Tween::Move(crate, {50, 0, 100}, 4).BySpeed(); })->Position(), IsNear({2, 0, 100}));
    EXPECT_THAT(moved([&] { return Tween::Scale(crate, Vec3(3), 1); })->LocalScale(), IsNear(Vec3(2)));
    EXPECT_THAT(moved([&] { return Tween::LookAt(crate, {5, 0, 100}, 1); })->Forward(), IsNear({0.707f, 0, 0.707f}));
    // A turn to 270 degrees takes the short way, so half of it is -45, while the roll below makes
    // its full 360 and is upside down at half.
    EXPECT_THAT(moved([&] { return Tween::Rotate(crate, Math::Euler(0, 270, 0), 1); })->Forward(),
                IsNear({-0.707f, 0, 0.707f}));
    EXPECT_THAT(moved([&] { return Tween::Roll(crate, 360, 1); })->Up(), IsNear(Math::Down));
    EXPECT_NEAR(moved([&] { return Tween::Fade(crate->AddComponent<Group>(), 0, 1); })->GetComponent<Group>()->Alpha(),
                0.5, 1e-3);
}

TEST_F(Tweens, SwingBackAndForthUntilKilled)
{
    crate->SetLocalRotation(Math::Euler(0, 0, -100));
    const Tween swing = Tween::Roll(crate, 100, 200).BySpeed().Ease(EEase::LINEAR).Loops(Tween::FOREVER, ELoop::YOYO);
    // The 200 degrees at 200 a second take 1 second each way. After 1.25 seconds the swing has
    // reached 100 and come back by 50.
    Step(75);
    EXPECT_NEAR(Math::ToEuler(crate->LocalRotation()).z, 50, 0.1);
    swing.OnComplete(Note("complete")).OnKill(Note("kill")).Kill();
    // A second Kill() does nothing, so "kill" is noted once, and a killed tween neither completes
    // nor moves on.
    swing.Kill();
    Step(10);
    EXPECT_NEAR(Math::ToEuler(crate->LocalRotation()).z, 50, 0.1);
    EXPECT_THAT(notes, ElementsAre("kill"));
}

TEST_F(Tweens, PunchesAndShakesMoveAndThenLeaveNoTrace)
{
    crate->SetLocalScale(Vec3(2));
    Tween::PunchScale(crate, {0, 0.2f, 0}, 0.5f, 2);
    crate->AddComponent<PreparedShake>()->Play();
    Step(15);
    EXPECT_THAT(crate->LocalScale(), IsNear({2, 2.2f, 2}));
    EXPECT_NE(crate->LocalRotation(), Math::Identity);
    // At 35 frames the punch of 30 is over, so the next shake starts from the resting scale.
    Step(20);
    Tween::ShakeScale(crate, 0.5f, Math::One);
    Step(5);
    EXPECT_NE(crate->LocalScale(), Vec3(2));
    Step(30);
    // Exact equality: any remainder would add up over repeated shakes.
    EXPECT_EQ(crate->LocalScale(), Vec3(2));
    EXPECT_EQ(crate->LocalRotation(), Math::Identity);
}

TEST_F(Tweens, PauseAndRewind)
{
    const Tween tween = Tween::Move(crate, {6, 0, 0}, 1).Ease(EEase::LINEAR).Delay(0.5f);
    // 30 frames of delay and 10 of movement: a sixth of 6 units.
    Step(40);
    tween.Pause();
    Step(40);
    EXPECT_THAT(crate->Position(), IsNear({1, 0, 0}));
    // Goes back to the start but stays paused, so the following frames change nothing.
    tween.Rewind();
    Step(40);
    EXPECT_EQ(crate->Position(), Math::Zero);
    tween.Play();
    Step(50);
    // A tween that was playing keeps playing after the rewind and goes through its delay again,
    // which is why 40 frames lead to 1 once more.
    Tween::RewindAll();
    EXPECT_EQ(crate->Position(), Math::Zero);
    Step(40);
    EXPECT_THAT(crate->Position(), IsNear({1, 0, 0}));
}

TEST_F(Tweens, ABoxAndItsObjectAreOneTarget)
{
    const Handle<Box> box = crate->AddComponent<Box>();
    const Tween slide = Tween::MoveAnchoredY(box, 60, 1).Ease(EEase::LINEAR);
    const Tween grow = Tween::Scale(crate, Vec3(2), 1);
    const Tween other = Tween::Scale(SceneObject::Create("Other"), Vec3(2), 1);
    Step(10);
    // Naming the box also ends the tween on its object, and the values stay where they are. The
    // tween of another object goes on.
    Tween::KillAll(box);
    EXPECT_NEAR(box->AnchoredPosition().y, 10, 0.01);
    EXPECT_TRUE(slide.IsDone() && grow.IsDone() && other.IsPlaying());
}

TEST_F(Tweens, CallbacksMayKillStartAndThrow)
{
    LogCapture::AllowException("jammed");
    Tween::Move(crate, Math::Up, 0).OnKill(Note("first")).OnComplete([this] {
        // Kills the second tween and the one whose callback this is. "second" is noted first, as
        // the first tween's own kill follows its callback, even though that throws.
        Tween::KillAll(crate);
        // Started after KillAll(), so they survive it. Their number makes the list of tweens grow
        // while it is being worked through.
        for (int i = 0; i < 100; ++i)
            Tween::Scale(crate, Vec3(2), 0);
        throw std::runtime_error("jammed");
    });
    Tween::Move(crate, Math::Down, 0).OnComplete(Note("never")).OnKill(Note("second"));
    Step(2);
    EXPECT_THAT(notes, ElementsAre("second", "first"));
    EXPECT_EQ(crate->Position(), Math::Up);
    EXPECT_EQ(crate->LocalScale(), Vec3(2));
}

Routine MoveTwice(Handle<SceneObject> object)
{
    co_await Tween::Move(object, Math::Up, 0.5f);
    // Long enough that the routine is still waiting here when the test destroys the target.
    co_await Tween::Move(object, Math::Right, 100);
}

TEST_F(Tweens, RoutinesWaitForThemUnlessTheTargetGoes)
{
    const Routine routine = MoveTwice(crate);
    routine.Start();
    Step(40);
    EXPECT_THAT(crate->Position(), IsNear(Math::Up));
    EXPECT_TRUE(routine.IsRunning());

    Tween::Scale(crate, Vec3(2), 5).OnComplete(Note("never")).OnKill(Note("kill"));
    // The target's tweens are killed without completing, and the routine must end rather than wait
    // for a move that cannot finish.
    Destroy(crate);
    Step(2);
    EXPECT_TRUE(routine.IsFinished());
    EXPECT_THAT(notes, ElementsAre("kill"));
}

} // namespace
