/*
 * Holds the scalar numerics: decimal rounding, half-life smoothing, a spring step, range wrapping,
 * quadratic roots and checks for non-finite values. The functions keep no state between calls;
 * results come back as return values or through the caller's references and pointers. The vector
 * overloads work by handing single components to the float versions.
 */
#include "engine/core/math/MathHelper.h"

#include "platform/base/Log.h"

namespace BrellowEngine::MathHelper {

namespace {

struct ExponentInfo {
    float _exp;
    float _rec;
};

// Indexed by the number of decimals: `_exp` scales up and `_rec` scales back. The `at` lookup
// throws for an index outside 0 to 9.
constexpr std::array<ExponentInfo, 10> _exponents{{{1, 1},
                                                   {1e1f, 1e-1f},
                                                   {1e2f, 1e-2f},
                                                   {1e3f, 1e-3f},
                                                   {1e4f, 1e-4f},
                                                   {1e5f, 1e-5f},
                                                   {1e6f, 1e-6f},
                                                   {1e7f, 1e-7f},
                                                   {1e8f, 1e-8f},
                                                   {1e9f, 1e-9f}}};

// Slightly flatter than the true slope at p = 0, which is about -0.693, so the line fits only for
// small p.
constexpr float _halfToPowerGradient = -0.68520063f;

/// A straight line that stands in for 0.5 to the power p.
float HalfToPowerApprox(float p)
{
    return 1 + _halfToPowerGradient * p;
}

} // namespace

float RoundToPrecision(float n, int decimalPlaces)
{
    const ExponentInfo& power = _exponents.at(decimalPlaces);
    // The half takes the sign of n because truncation goes towards zero: 1.25 to one decimal
    // becomes 13 and then 1.3, and -1.25 becomes -13 and then -1.3.
    const float scaled = power._exp * n + Math::Sign(n) * 0.5f;
    // A number too large to scale has no decimals.
    return std::isfinite(scaled) ? std::trunc(scaled) * power._rec : n;
}

double RoundToPrecision(double n, int decimalPlaces)
{
    return Math::Round(n, decimalPlaces);
}

Vec3 RoundVector3ToPrecision(Vec3 v, int decimalPlaces)
{
    return {RoundToPrecision(v.x, decimalPlaces), RoundToPrecision(v.y, decimalPlaces),
            RoundToPrecision(v.z, decimalPlaces)};
}

float EaseTowards(float value, float to, float lambda, float dt)
{
    // With a half-life of 0.5 and a step of 0.1, p is 0.2 and the value covers about 13.7% of the
    // gap. Past p of about 1.46 it overshoots the target.
    return value + (to - value) * (1 - HalfToPowerApprox(dt / lambda));
}

void EaseTowards(float* value, float to, float lambda, float dt)
{
    *value = EaseTowards(*value, to, lambda, dt);
}

float StepSpring(float& pos, float& vel, float spring, float damping, float extForce, float mass, float dt)
{
    // Captures by reference, so the second call measures the state after the step.
    const auto energy = [&] { return (pos * pos * spring + vel * vel * mass) * 0.5f; };
    const float energyBefore = energy();
    const float acceleration = (extForce - pos * spring - vel * damping) / mass;
    // The position needs the velocity from before the step, so it is updated first.
    pos += vel * dt + acceleration * 0.5f * dt * dt;
    vel += acceleration * dt;
    return energy() - energyBefore;
}

float Wrap(float val, float closedMin, float openMax)
{
    const float range = openMax - closedMin;
    // The remainder keeps the sign of its dividend. For -190 in [-180, 180) it is -10, which gives
    // -190 again, and adding the range makes 170.
    float wrapped = std::fmod(val - closedMin, range) + closedMin;
    if (wrapped < closedMin)
        wrapped += range;
    // A value just below the lower end rounds up to the upper one, which is not part of the range.
    return wrapped == openMax ? closedMin : wrapped;
}

int Wrap(int val, int closedMin, int openMax)
{
    // The width of two int bounds can exceed an int, hence 64 bits. An empty range returns the
    // value untouched, as a remainder by zero is undefined.
    const int64_t range = int64_t{openMax} - closedMin;
    if (range == 0)
        return val;
    const int64_t offset = (int64_t{val} - closedMin) % range;
    return static_cast<int>(closedMin + offset + (offset < 0 ? range : 0));
}

bool SolveQuadratic(float a, float b, float c, float& r1, float& r2)
{
    const float discriminant = b * b - 4 * a * c;
    const bool hasRoots = a != 0 && discriminant >= 0;
    // For positive a, r1 is the smaller root; a double root fills both. Without real roots, or
    // with a = 0, both are set to 0.
    r1 = hasRoots ? (-b - std::sqrt(discriminant)) / (2 * a) : 0;
    r2 = hasRoots ? (std::sqrt(discriminant) - b) / (2 * a) : 0;
    return hasRoots;
}

void CheckNan(float num, std::string_view message)
{
    if (!std::isfinite(num))
        Log::Error("NaN: {}", message);
}

void CheckNan(Vec2 vec, std::string_view message)
{
    CheckNan(Vec3(vec, 0), message);
}

void CheckNan(Vec3 vec, std::string_view message)
{
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(vec[i]))
            CheckNan(vec[i], fmt::format("vec.{}: {}", "xyz"[i], message));
    }
}

} // namespace BrellowEngine::MathHelper
