/*
 * Checks the maths helpers through their results alone: easing curves and waves, rounding and
 * wrapping, vectors and rotations, equation solving, transforms and formulas. Many tests walk a
 * table of actual and expected values and compare within a tolerance, because the results are
 * floats. Tests that need scene objects run on the WorldTest fixture; the others call the
 * functions directly. Several tests go forward and back again, so that a function and its inverse
 * check each other. Edge cases such as a zero duration, an empty range, parallel lines or a
 * malformed formula stand beside the ordinary ones.
 */
#include "engine/core/collections/EnumUtils.h"
#include "engine/core/math/Easing.h"
#include "engine/core/math/FunctionOfX.h"
#include "engine/core/math/MathHelper.h"
#include "engine/core/math/SimEqSolver.h"
#include "engine/core/math/SimpleMathExpression.h"
#include "engine/core/math/SimpleTransform.h"
#include "engine/core/math/TransformRotationWrapper.h"
#include "tests/engine/core/Near.h"
#include "tests/support/World.h"

using namespace BrellowEngine;
using namespace MathHelper;
using Easing::EaseType;
using Easing::FadeType;
using Options = SimpleMathParser::EParseOptions;

TEST(Easing, EveryCurveRunsFromStartToEndAndStaysFiniteBeyond)
{
    // In, out and in-out of each family, at 0.3 of the way.
    const float expected[] = {0.3f,     0.09f,    0.51f,     0.18f,    0.10899f, 0.45399f,  0.20611f, 0.00781f,
                              0.875f,   0.03125f, 0.04606f,  0.71414f, 0.1f,     -0.00391f, 0.875f,   0.02394f,
                              -0.0802f, 0.90713f, -0.07883f, 0.06938f, 0.68063f, 0.045f};
    // The enum value is the index into the table above, so a new curve needs its number at the
    // matching place; without it the later curves are compared with the wrong entry or read past
    // the end.
    for (const EaseType type : EnumUtils::CreateValueArray<EaseType>()) {
        SCOPED_TRACE(EnumName(type));
        // The last two arguments are the start and end values, not a start and a change: at the
        // full time of 2 the result is 11, and taking off 10 leaves 1. The offset of 10 also shows
        // that the start value is added in.
        const auto at = [type](float time) { return Easing::Ease(type, time, 2, 10.f, 11.f) - 10; };
        EXPECT_NEAR(at(0), 0, 1e-5);
        // Time 0.6 out of 2 is 0.3 of the way; a quadratic ease-in gives 0.3 * 0.3 = 0.09.
        EXPECT_NEAR(at(0.6f), expected[static_cast<int>(type)], 1e-4);
        EXPECT_NEAR(at(2), 1, 1e-5);
        // One infinite or NaN term makes the whole sum non-finite, so a single check covers times
        // before the start, just past the end and far past it.
        EXPECT_TRUE(std::isfinite(at(-1) + at(2.1f) + at(5)));
        // In-out curves are symmetric about their midpoint. Time 1.4 is 0.7 of the way, the mirror
        // of 0.3, so a curve at 0.18 there must be at 0.82 here.
        if (EnumName(type).starts_with("EaseInOut"))
            EXPECT_NEAR(at(1.4f), 1 - at(0.6f), 1e-4);
    }
    // The same overshooting curve at the same time goes past the end for a vector, but is held at
    // white for a colour.
    EXPECT_GT(Easing::Ease(EaseType::EaseOutBack, 0.6f, 1, Vec3(0), Vec3(1)).x, 1);
    EXPECT_EQ(Easing::Ease(EaseType::EaseOutBack, 0.6f, 1, Color::Black, Color::White), Color::White);
    // A start this close to zero counts as the start itself.
    EXPECT_EQ(Easing::Ease(EaseType::EaseInExpo, 4 * std::numeric_limits<float>::min(), 1, 0.f, 1.f), 0);
}

TEST(Easing, AWaveRisesFallsAndAlwaysReturns)
{
    // The duration covers all cycles together, and each cycle rises for half its length and falls
    // for the other half. With 2 cycles in 2 seconds, time 1.5 is the peak of the second one,
    // hence 10. A fade scales that: Out leaves a quarter at 1.5 of 2, giving 2.5, and InOut leaves
    // half, giving 5. A zero duration, a negative cycle count or a time past the end gives the
    // start value.
    const std::tuple<float, float, int, FadeType, float> cases[] = {
        {0.5f, 2, 1, FadeType::None, 5}, {1.5f, 2, 1, FadeType::None, 5},   {1.5f, 2, 2, FadeType::None, 10},
        {1, 2, 1, FadeType::In, 5},      {1.5f, 2, 2, FadeType::Out, 2.5f}, {1.5f, 2, 2, FadeType::InOut, 5},
        {1, 0, 1, FadeType::None, 0},    {1, 2, -1, FadeType::None, 0},     {1e9f, 2, 1, FadeType::None, 0}};
    for (const auto& [time, duration, cycles, fade, expected] : cases)
        EXPECT_FLOAT_EQ(Easing::Wave(EaseType::Linear, time, duration, 0.f, 10.f, cycles, fade), expected) << time;

    // Every kind of value follows the same wave; a colour never leaves its range.
    EXPECT_EQ(Easing::Wave(EaseType::Linear, 0.5f, 2, Vec2(0), Vec2(2, 4), 1, FadeType::None), Vec2(1, 2));
    EXPECT_EQ(Easing::Wave(EaseType::Linear, 1.5f, 2, Vec3(0), Vec3(2), 1, FadeType::None), Vec3(1));
    EXPECT_EQ(Easing::Wave(EaseType::Linear, 1, 2, Vec4(0), Vec4(4), 1, FadeType::None), Vec4(4));
    // The rise takes 1 second here, so 0.4 is 0.4 of the way up, where EaseOutBack is already
    // slightly above 1.
    EXPECT_EQ(Easing::Wave(EaseType::EaseOutBack, 0.4f, 2, Color::Black, Color::White, 1, FadeType::None),
              Color::White);
}

TEST(Easing, RotationsTurnEvenlyAndNeverOvershoot)
{
    const Quat quarter = Math::Euler(0, 90, 0);
    // Rotations are compared by what they do to the forward vector, because a quaternion and its
    // negative are the same rotation. Halfway through a 90 degree turn must be 45 degrees.
    EXPECT_TRUE(Near(Easing::Ease(EaseType::Linear, 1, 2, Math::Identity, quarter) * Math::Forward,
                     Math::Euler(0, 45, 0) * Math::Forward));
    // The curve is past 1 at this time, yet the rotation stops at the quarter turn.
    EXPECT_TRUE(Near(Easing::Ease(EaseType::EaseOutBack, 0.6f, 1, Math::Identity, quarter) * Math::Forward,
                     quarter * Math::Forward));
    EXPECT_GT(Easing::Ease(EaseType::EaseOutBack, 0.6f, 1, Vec2(0), Vec2(1)).x, 1);
    // Vectors do go on past the end: 3 of 2 seconds is 1.5 times the way, and 1.5 * 2 = 3.
    EXPECT_EQ(Easing::Ease(EaseType::Linear, 3, 2, Vec4(0), Vec4(2)), Vec4(3));
}

TEST(MathHelper, RoundsSmoothsAndWraps)
{
    // Halves round away from zero for floats (-2.5 to -3) but to the even neighbour for doubles
    // (2.5 to 2). LambdaApproach covers half the distance per half-life; a half-life of 0 arrives
    // at once and a negative time step stays put. Wrap excludes its upper end: -1e-6 + 360 rounds
    // to 360 in float, so 0 is expected, while an empty range returns the value unchanged. The
    // sums of the form a + 2 * b pack two answers into one number: 2 means the first is false and
    // the second true, so zero lies on neither side.
    const std::pair<double, double> cases[] = {{RoundToPrecision(1.25f, 1), 1.3},
                                               {RoundToPrecision(-2.5f, 0), -3},
                                               {RoundToPrecision(2.5, 0), 2},
                                               {RoundToPrecision(5e9f, 2) / 1e9, 5},
                                               {LambdaApproach(0.f, 10, 1, 1), 5},
                                               {LambdaApproach(0.f, 10, 0, 1), 10},
                                               {LambdaApproach(0.f, 10, 1, -1), 0},
                                               {EaseTowards(0.f, 10, 1, 2), 13.704013},
                                               {Lerp(1.f, 10.f, 3.f, 20.f, 5.f), 30},
                                               {Wrap(-1.f, 0.f, 360.f), 359},
                                               {Wrap01(-0.25f), 0.75},
                                               {Wrap01(-1e-9f), 0},
                                               {Wrap(-1e-6f, 0.f, 360.f), 0},
                                               {Wrap(-1, 0, 5), 4},
                                               {Wrap(7, 2, 5), 4},
                                               {Wrap(7, 2, 2), 7},
                                               {GetMaxSpeed(Math::Infinity, 1, 4), 200},
                                               {GetMaxSpeed({}, Math::Identity, {0, 0, 5}, 0, 1, 2, 4), 200},
                                               {GetMaxSpeed({}, Math::Identity, {3, 0, 3}, 0, 1, 0.1f, 4), 1},
                                               {GetCircleRadius(10.f, 1, 4), 25},
                                               {std::isinf(GetArcDistance({}, Math::Identity, {0, 0, 5})), 1},
                                               {Lerp(1.0, 10.0, 3.0, 20.0, 5.0), 30},
                                               {LambdaDecay(10.f, 1, 1), 5},
                                               {Square(-3), 9},
                                               {Vector2Cross({1, 0}, {0, 1}), 1},
                                               {ExtentInDirection(Vec2(1, 2), Vec2(-1, 1)), 3},
                                               {ExtentInDirection(Vec3(1, 2, 3), Vec3(0, -1, 1)), 5},
                                               {IsBetween01(0) + 2 * IsBetween01(0.5f), 2},
                                               {SameSideOfZero(0, 1) + 2 * SameSideOfZero(-1, -2), 2},
                                               {OppositeSidesOfZero(0, -1) + 2 * OppositeSidesOfZero(-1, 2), 2},
                                               {ApproxEquals(Vec3(1, 0, 0), Vec3(1, 0.05f, 0), 0.1f), 1},
                                               {ApproxEquals(Vec2(1, 0), Vec2(1, 0.2f), 0.1f), 0},
                                               {GetAngle(Math::Forward, Math::Left, Math::Up), -90}};
    for (const auto& [actual, expected] : cases)
        EXPECT_NEAR(actual, expected, 1e-4);

    float position = 1, velocity = 0;
    // Position and velocity are updated in place. An acceleration of -2 for one unit of time gives
    // velocity -2, and the mean velocity of -1 moves the position from 1 to 0.
    EXPECT_FLOAT_EQ(StepSpring(position, velocity, 2, 0, 0, 1, 1), 1);
    EXPECT_EQ(Vec2(position, velocity), Vec2(0, -2));

    LogCapture log;
    // Only the y component is NaN, so exactly one error is expected, and it names that component
    // and the label.
    CheckNan(Vec3(0, NAN, 0), "speed");
    EXPECT_THAT(log.Errors(), testing::ElementsAre("NaN: vec.y: speed"));
}

TEST(MathHelper, WorksWithVectorsAndRotations)
{
    // Euler takes degrees while the Rotate functions take radians, so 90 here matches TAU / 4
    // below.
    const Quat turn = Math::Euler(0, 90, 0);
    // Two-dimensional results are padded with a third number so that they fit the same table.
    // WrapAngles keeps -180 and excludes 180. The segment cases lie before, within and beyond the
    // segment, so x becomes 0, 1 and 4. Projecting (3, 4) on the x axis and clipping it give (3,
    // 0) and (0, 4), which add up to the original. LerpVector2 extrapolates: 3 on a range from 0
    // to 2 is 1.5 times (2, 4). The random vector can only be checked by its length.
    const std::pair<Vec3, Vec3> cases[] = {{WrapAngles({180, -190, 370}), {-180, 170, 10}},
                                           {RotateVector3(Math::Forward, Math::Up, TAU / 4), turn * Math::Forward},
                                           {{RotateVector2({1, 0}, TAU / 4), 0}, Math::Up},
                                           {GeneratePerpVector3(Math::Right), Math::Up},
                                           {GeneratePerpVector3(Math::Forward), Math::Right},
                                           {GetBoxMaxCorner(turn, {1, -1, 1}), {-1, -1, 1}},
                                           {GetUphillVector({-0.6f, 0.8f, 0}), {0.8f, 0.6f, 0}},
                                           {ClosestPointOnLineSegment({1, 5, 0}, {}, {4, 0, 0}), {1, 0, 0}},
                                           {ClosestPointOnLineSegment({-1, 5, 0}, {}, {4, 0, 0}), {}},
                                           {ClosestPointOnLineSegment({9, 5, 0}, {}, {4, 0, 0}), {4, 0, 0}},
                                           {GetCircleCenter({}, Math::Identity, {3, 0, 3}), {-4.2426f, 0, 0}},
                                           {TripleProduct({1, 1, 0}, Math::Up, Math::Right), {-1, 1, 0}},
                                           {{ProjectVector2({3, 4}, {1, 0}), 1}, {3, 0, 1}},
                                           {{ClipVector2({3, 4}, {1, 0}), 1}, {0, 4, 1}},
                                           {{RotateExtents2({1, 2}, TAU / 4), 0}, {2, 1, 0}},
                                           {{ClosestPointOnLineSegment2D({1, 5}, {}, {4, 0}), 0}, {1, 0, 0}},
                                           {{LerpVector2(0, {}, 2, {2, 4}, 3), 0}, {3, 6, 0}},
                                           {LerpVector3(0, {}, 2, {2, 4, 6}, 1), {1, 2, 3}},
                                           {RoundVector3ToPrecision({1.25f, -2.5f, 0.04f}, 1), {1.3f, -2.5f, 0}},
                                           {Vec3(glm::length(RandomOnUnitCircle())), Vec3(1)}};
    for (const auto& [actual, expected] : cases)
        EXPECT_TRUE(Near(actual, expected));

    float along = 0;
    // The result is counted in lengths of the direction vector, which need not be a unit vector:
    // from x = 1 to x = 2 along (2, 0, 0) is 0.5.
    EXPECT_TRUE(ClosestPointOnLine({2, 7, 0}, {1, 0, 0}, {2, 0, 0}, along));
    EXPECT_FLOAT_EQ(along, 0.5f);
    // A direction of zero length has no closest point, so the call fails and sets the parameter to
    // 0. The call stands left of the || so that it has run before the parameter is read.
    EXPECT_FALSE(ClosestPointOnLine({2, 7, 0}, {1, 0, 0}, {}, along) || along != 0);

    Vec3 position, back;
    Quat rotation, backRotation;
    InvertTransform({1, 2, 3}, turn, position, rotation);
    // Placing the inverse inside the original pose must cancel both the offset and the turn,
    // leaving the origin and no rotation.
    CombineTransforms({1, 2, 3}, turn, position, rotation, back, backRotation);
    EXPECT_TRUE(Near(back, {}));
    EXPECT_TRUE(Near(backRotation * Math::Forward, Math::Forward));

    Vec3 axis;
    // The inputs have lengths 2 and 3, so the angle must not depend on length. Multiplying axis by
    // angle lets a flipped axis with a negated angle count as equal.
    float angle = GetAxisAndAngle({0, 0, 2}, {3, 0, 0}, axis);
    EXPECT_TRUE(Near(axis * angle, Math::Up * TAU / 4.f));
    QuaternionToAxisAngleRad(GetRelativeQuaternion(turn, Math::Identity), axis, angle);
    EXPECT_TRUE(Near(axis * angle, Math::Down * TAU / 4.f));
}

TEST(MathHelper, SolvesEquationsUnlessTheyAreSingular)
{
    SimEqSolver solver;
    // Each row holds three coefficients and then the constant. The first row has no x term, so
    // elimination cannot divide by its leading number and needs another row for that. The answer
    // 1, 2, 3 fits: 2*2 + 3 = 7, 1 + 5*3 = 16 and 3*1 + 2 = 5.
    const auto* solution = solver.Solve({{0, 2, 1, 7}, {1, 0, 5, 16}, {3, 1, 0, 5}});
    // ASSERT ends the test here on a null result, before the pointer is dereferenced.
    ASSERT_TRUE(solution);
    EXPECT_THAT(*solution, testing::Pointwise(testing::FloatNear(1e-5f), {1.f, 2.f, 3.f}));

    float a, b;
    // The parameters again count direction lengths: 3 * 2 reaches x = 6 on the first line, and -4
    // + 4 reaches z = 0 on the second. The lines pass each other one unit apart and need not meet.
    EXPECT_TRUE(ClosestPointOnLines({}, {2, 0, 0}, {6, 1, -4}, {0, 0, 1}, a, b));
    EXPECT_EQ(Vec2(a, b), Vec2(3, 4));
    // Parallel lines have no single closest pair, so the call fails and the first parameter
    // becomes 0.
    EXPECT_FALSE(ClosestPointOnLines({}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, a, b) || a != 0);
    // The roots come back in rising order. With a leading coefficient of 0 the equation is linear
    // and is refused.
    EXPECT_TRUE(SolveQuadratic(1, -3, 2, a, b));
    EXPECT_EQ(Vec2(a, b), Vec2(1, 2));
    EXPECT_FALSE(SolveQuadratic(0, 1, 1, a, b));
}

TEST_F(WorldTest, PlanesAndBoxesSurviveATransformAndItsInverse)
{
    const auto object = SceneObject::Create("Place");
    object->SetPositionAndRotation({1, 2, 3}, Math::Euler(0, 90, 0));
    object->SetLocalScale({2, 2, 2});

    const Plane plane = TransformPlane(object, Plane::Through({0, 5, 0}, Math::Up));
    // The local point (0, 5, 0) lands at y = 2 + 2 * 5 = 12. The distance is the negated height
    // along the normal, hence -12, and -5 after the way back.
    EXPECT_NEAR(plane.distance, -12, 1e-4);
    EXPECT_NEAR(InverseTransformPlane(object, plane).distance, -5, 1e-4);

    const Bounds box{{0, 0, 1}, {1, 2, 3}};
    // The lambda is generic because it takes both a scene object and a SimpleTransform. Comparing
    // the far corner after the round trip covers centre and size at once. A quarter turn keeps the
    // faces along the axes, so the box can come back unchanged.
    const auto check = [&](const auto& transform, Vec3 size) {
        const Bounds moved = TransformBounds(transform, box);
        EXPECT_TRUE(Near(moved.size, size));
        EXPECT_TRUE(Near(InverseTransformBounds(transform, moved).Max(), box.Max()));
        EXPECT_TRUE(Near(InverseTransformExtents(transform, TransformExtents(transform, box.size)), box.size));
    };
    // The turn swaps x and z, making (1, 2, 3) into (3, 2, 1), and the scale doubles it. A
    // SimpleTransform carries no scale, so the next check expects the undoubled size.
    check(*object, {6, 4, 2});
    check(SimpleTransform(*object), {3, 2, 1});
}

TEST_F(WorldTest, SettingOneAxisKeepsTheOthersAsNearAsItCan)
{
    const auto object = SceneObject::Create("Place");
    TransformRotationWrapper rotation(object);
    // Each setter works on the rotation the previous one left, so the order matters. Forward
    // becomes right while up stays, which turns right to back. Setting up then keeps right, so
    // forward points down. Setting right last keeps up, which is already perpendicular.
    rotation._pForward(Math::Right);
    EXPECT_TRUE(Near(object->Right(), Math::Back));
    rotation._pUp(Math::Right);
    EXPECT_TRUE(Near(rotation._pForward(), Math::Down));
    rotation._pRight(Math::Up);
    EXPECT_TRUE(Near(object->Up() + object->Right(), {1, 1, 0}));
    EXPECT_TRUE(Near(SimpleTransform(*object).TransformPoint({1, 2, 3}), object->ToWorldPoint({1, 2, 3})));
}

TEST(SimpleTransform, TurnsDirectionsBothWaysAndReadsItsAxesByIndex)
{
    SimpleTransform placement({1, 2, 3}, Math::Euler(0, 90, 0));
    const Rotation3d rotation(placement.rotation());
    EXPECT_TRUE(Near(placement.TransformDirection(Math::Forward), Math::Right));
    EXPECT_TRUE(Near(placement.InverseTransformDirection(Math::Right), Math::Forward));
    // The inverse of a rotation matrix is its transpose, so its transposed axes must equal the
    // inversely rotated unit vectors.
    EXPECT_TRUE(Near(rotation._pTransposedRight(), rotation.InverseRotateVector(Math::Right)));
    EXPECT_TRUE(Near(rotation._pTransposedForward(), rotation.InverseRotateVector(Math::Forward)));
    EXPECT_TRUE(Near(placement.right(), Math::Back) && Near(placement.up(), Math::Up));
    // The first index picks the axis and the second its component: axis 2 is forward, which points
    // right, so its x is 1. Swapped indices would give -1.
    EXPECT_NEAR(placement(2, 0), 1, 1e-6);
    // Row 3 is zero although the position is (1, 2, 3), so the position cannot be read by this
    // index.
    EXPECT_EQ(placement[3], Vec3(0));
    EXPECT_THROW(placement(0, 3), std::out_of_range);

    // The axes were already read above, so this shows that they follow a later change of rotation.
    placement.rotation(Math::Euler(0, 180, 0));
    placement.position({});
    EXPECT_TRUE(Near(placement.forward(), Math::Back));
    placement.SetIdentity();
    EXPECT_EQ(placement.ToString(), "[(1.00, 0.00, 0.00),(0.00, 1.00, 0.00),(0.00, 0.00, 1.00),(0.00, 0.00, 0.00)]");
}

TEST(FunctionOfX, EvaluatesAndDescribesItsTerms)
{
    // With the third field set, the fourth replaces the power. At x = 4 the terms are 1 + 48 - 8 +
    // 2 = 43. The description sorts by falling power, leaves out a coefficient of 1 and joins a
    // minus sign to its number.
    FunctionOfX function{{{1, 0}, {3, 2}, {-2, 1}, {1, 0, true, 0.5f}}};
    EXPECT_FLOAT_EQ(function.Run(4), 43);
    EXPECT_EQ(FunctionOfX::MakeFunctionDescriptionString(function._segments), "3x^2 -2x + x^0.5 + 1");
}

TEST(SimpleMathExpression, FollowsPrecedenceAndReadsAlgebra)
{
    // With x = 3, powers group from the right (2^9 = 512) and divisions from the left (2 / 2 = 1).
    // A leading minus binds tighter than a power, so -x^2 is (-3)^2 = 9. Adjacent factors
    // multiply, x may be upper case, int cuts towards zero, and a missing closing bracket is
    // accepted in this mode.
    const std::pair<const char*, float> cases[] = {{"1 + 2*3", 7},
                                                   {"(1+2)*3", 9},
                                                   {"2^3^2", 512},
                                                   {"8/4/2", 1},
                                                   {"-2^2", 4},
                                                   {"-x^2", 9},
                                                   {"2--3", 5},
                                                   {"2x", 6},
                                                   {"xX", 9},
                                                   {"x(2)", 6},
                                                   {"max(1+1, min(x, 9))", 3},
                                                   {"int(-2.7)", -2},
                                                   {"abs(-2) + sqrt(16)", 6},
                                                   {"sin(0) + tan(0) + atan(0) + acos(1)", 0},
                                                   {"asin(1)", 1.5707964f},
                                                   {"atan2(1, -1)", 2.3561945f},
                                                   {"2*-3", -6},
                                                   {"sign(0)", 1},
                                                   {"cos(0", 1},
                                                   {".5*4.", 2}};
    for (const auto& [formula, expected] : cases)
        EXPECT_FLOAT_EQ(SimpleMathExpression::EvaluateForX(formula, 3), expected) << formula;

    const auto subtract = [](const std::string& name, SimpleMathExpression::IValueStack& stack) {
        float values[2];
        // Returning false reports an unknown name or too few arguments. The values come off the
        // stack in written order, so my_sub(5, 1) is 5 - 1, and the function must push its own
        // result.
        if (name != "my_sub" || !stack.PopValues(2, values))
            return false;
        stack.PushValues(std::array{values[0] - values[1]});
        return true;
    };
    EXPECT_EQ(SimpleMathExpression::Evaluate("my_sub(5, 1)", Options::PROGRAM, subtract), 4);
    // Starting from -1 shows that both outcomes write the result: 3 on success and 0 on failure.
    // "1, 2" fails because it leaves two values where one is needed.
    float result = -1;
    EXPECT_TRUE(SimpleMathExpression::TryEvaluate("my_sub(5, 2)", Options::PROGRAM, subtract, result));
    EXPECT_EQ(result, 3);
    EXPECT_FALSE(SimpleMathExpression::TryEvaluate("1, 2", Options::PROGRAM, subtract, result));
    EXPECT_EQ(result, 0);
}

TEST(SimpleMathExpression, SaysWhatIsWrongWithAFormula)
{
    // Unlike the algebra mode above, PROGRAM rejects an implied product and an open bracket. An
    // empty formula and "1,2" both fail at the end, since neither leaves exactly one value.
    const std::pair<const char*, const char*> cases[] = {{"2x", "Failed to parse expression: 2x"},
                                                         {"1+é", "Failed to parse"},
                                                         {"5%2", "Unsupported operator"},
                                                         {"1)", "Unmatched"},
                                                         {"3+", "Too few"},
                                                         {"(1+2", "Unhandled token: ("},
                                                         {"", "Failed to evaluate expression: "},
                                                         {"1,2", "Failed to evaluate expression: 1,2"}};
    for (const auto& [formula, message] : cases) {
        // The matcher needs something to call so that it can catch the exception itself; HasSubstr
        // leaves room for further detail in the message.
        EXPECT_THAT([&] { SimpleMathExpression::Evaluate(formula, Options::PROGRAM, nullptr); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)))
            << formula;
    }
}
