/*
 * Checks the base maths against values worked out by hand: rotations, number conversions, colours,
 * ray casts, curves and seeded random numbers. Vector results that pass through rotations are
 * compared with a tolerance by a shared matcher, while results that should come out exact use
 * plain equality. The random tests seed the shared generator first, so each run draws the same
 * sequence.
 */
#include "platform/base/Curve.h"
#include "platform/base/Geometry.h"
#include "platform/base/Random.h"

#include <gmock/gmock.h>
#include <set>

using namespace Platform;
using namespace Platform::Math;

namespace {

auto IsNear(Vec3 expected)
{
    return testing::Truly([expected](Vec3 actual) { return Distance(actual, expected) < 1e-3f; });
}

} // namespace

TEST(Math, RotationsAreLeftHandedAndTurnAboutZThenXThenY)
{
    EXPECT_THAT(Euler(0, 90, 0) * Forward, IsNear(Right));
    EXPECT_THAT(Euler(90, 0, 0) * Forward, IsNear(Down));
    // Tells the order of turns apart: Z takes Right to Up, X takes Up to Forward, Y takes Forward
    // back to Right. Turning Y, X, Z instead would end at Left.
    EXPECT_THAT(Euler(90, 90, 90) * Right, IsNear(Right));
    EXPECT_THAT(ToEuler(Euler(-30, 200, 45)), IsNear({330, 200, 45}));
    EXPECT_THAT(ToEuler(LookRotation({1, 0, 1})), IsNear({0, 45, 0}));
    // Scale comes first, then rotation, then the move: (0,0,1) becomes (0,0,2), then (2,0,0), then
    // (2,1,0).
    EXPECT_THAT(TransformPoint(Compose(Up, Euler(0, 90, 0), {1, 1, 2}), Forward), IsNear({2, 1, 0}));
}

TEST(Math, DegenerateInputGivesSoundResults)
{
    EXPECT_EQ(Normalize(Zero), Zero);
    EXPECT_EQ(LookRotation(Zero), Identity);
    EXPECT_THAT(LookRotation(Down) * Forward, IsNear(Down));
    EXPECT_THAT(FromToRotation(Right, Left) * Right, IsNear(Left));
    // At a pitch of 90 degrees up or down the Y and Z turns share an axis, so several angle
    // triples describe one rotation. The rotations are compared, not their angles.
    for (const float pitch : {90.f, -90.f})
        EXPECT_NEAR(Angle(Euler(ToEuler(Euler(pitch, 20, 50))), Euler(pitch, 20, 50)), 0, 0.05);
    EXPECT_EQ(MoveTowards(Up, Up, 0), Up);
    EXPECT_EQ(InverseLerp(1, 1, 5), 0);
    EXPECT_EQ(Lerp(2, 4, 7), 4);
}

TEST(Math, ConversionsSaturateAndHalvesRoundToEven)
{
    EXPECT_EQ(ToInt(1e30), INT32_MAX);
    EXPECT_EQ(FloorToInt(-HUGE_VAL), INT32_MIN);
    EXPECT_EQ(ToLong(0x1p63), INT64_MAX);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Color, ReadsAndWritesHexAndHsv)
{
    EXPECT_EQ(Color::Parse("#1A2b3C80")->ToHexRgba(), "1A2B3C80");
    EXPECT_EQ(Color::Parse("#f00"), Color::Red);
    for (const char* text : {"", "f00", "#12345", "#12g"})
        EXPECT_EQ(Color::Parse(text), std::nullopt) << text;
    const Vec3 hsv = Color::FromRgb(0xC03080).ToHsv();
    EXPECT_EQ(Color::FromHsv(hsv.x, hsv.y, hsv.z).ToHexRgb(), "C03080");
}

TEST(Geometry, RaysHitOnlyWhatLiesAhead)
{
    const Bounds box{{0, 0, 5}, {2, 2, 2}};
    EXPECT_EQ(box.Raycast({Zero, Forward}), 4.f);
    EXPECT_EQ(box.Raycast({box.center, Up}), 0.f);
    EXPECT_EQ(box.Raycast({Zero, Back}), std::nullopt);
    EXPECT_EQ(box.Raycast({{2, 0, 0}, Forward}), std::nullopt);
    // The centre goes from z 5 to 15 and the half depth from 1 to 3; the turn lays both along x,
    // so the far side is at 18.
    EXPECT_THAT(box.Transformed(Compose(Zero, Euler(0, 90, 0), {1, 1, 3})).Max(), IsNear({18, 1, 1}));

    const Plane floor = Plane::Through(Down, Up);
    EXPECT_EQ(floor.Raycast({Up, Down}), 2.f);
    EXPECT_EQ(floor.Raycast({Up, Up}), std::nullopt);
    EXPECT_EQ(floor.Raycast({Up, Right}), std::nullopt);
}

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds)
{
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    // A quarter of the way along, 3t² - 2t³ gives 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 2, 1).Evaluate(0.5f), 0.15625f);
    EXPECT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(-5), 10);
    EXPECT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(99), 20);

    const Gradient dawn{{{0, Color::Black}, {1, Color::White}}};
    EXPECT_EQ(dawn.Evaluate(0.5f), Color::Grey);
    EXPECT_EQ(dawn.Evaluate(2), Color::White);
}

TEST(Random, IntegerRangesLeaveOutTheirEnd)
{
    Random::Seed(3);
    std::set<int> upwards, downwards;
    for (int i = 0; i < 200; ++i) {
        upwards.insert(Random::Range(-1, 2));
        // The first argument is included and the second left out, also when counting down: 2, 1
        // and 0 come up, -1 does not.
        downwards.insert(Random::Range(2, -1));
    }
    EXPECT_THAT(upwards, testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(downwards, testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(Random, UuidsAreWellFormedAndFollowTheSeed)
{
    Random::Seed(7);
    const std::string first = Random::NewUuid();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(Random::NewUuid(), first);
    Random::Seed(7);
    EXPECT_EQ(Random::NewUuid(), first);
}
