/*
 * Evaluates a sum of weighted powers of x and writes the same kind of terms out as text. Both
 * paths choose between the whole and the fractional exponent by the segment's flag. The text goes
 * back to the caller and is not stored in the object here.
 */
#include "engine/core/math/FunctionOfX.h"

namespace BrellowEngine {

namespace {

using FunctionSegment = FunctionOfX::FunctionSegment;

bool sortSegmentByPower(const FunctionSegment& segA, const FunctionSegment& segB)
{
    return segA.Power() > segB.Power();
}

float Raise(float x, const FunctionSegment& segment)
{
    if (segment._doUsePowerFloat)
        return std::pow(x, segment._powerFloat);
    // Power 0 runs no multiplication, so such a term is just its multiplier, even at x = 0.
    float product = 1;
    for (int i = 0; i < segment._powerInt; ++i)
        product *= x;
    return product;
}

} // namespace

void FunctionSegment::Describe(Type<FunctionSegment>& type)
{
    type.Field("_multiplier", &FunctionSegment::_multiplier);
    type.Field("_powerInt", &FunctionSegment::_powerInt);
    type.Field("_doUsePowerFloat", &FunctionSegment::_doUsePowerFloat);
    type.Field("_powerFloat", &FunctionSegment::_powerFloat);
}

void FunctionOfX::Describe(Type<FunctionOfX>& type)
{
    type.Field("_segments", &FunctionOfX::_segments);
    type.Field("_functionDescriptionString", &FunctionOfX::_functionDescriptionString);
}

float FunctionOfX::Run(float forX) const
{
    float sum = 0;
    for (const FunctionSegment& segment : _segments)
        sum += segment._multiplier * Raise(forX, segment);
    return sum;
}

std::string FunctionOfX::MakeFunctionDescriptionString(std::span<FunctionSegment> segments)
{
    if (segments.empty())
        return "0";
    // This reorders the caller's own elements through the span; terms of equal power keep their
    // order.
    std::ranges::stable_sort(segments, sortSegmentByPower);

    std::string text;
    for (const FunctionSegment& segment : segments) {
        const float power = segment.Power();
        // A negative multiplier prints its own minus sign, so only a space precedes it.
        if (!text.empty())
            text += segment._multiplier >= 0 ? " + " : " ";
        // A multiplier of 1 is dropped before x but kept for a constant term, which would
        // otherwise print nothing.
        if (segment._multiplier != 1 || power == 0)
            text += fmt::to_string(segment._multiplier);
        if (power != 0)
            text += power == 1 ? "x" : fmt::format("x^{}", power);
    }
    return text;
}

} // namespace BrellowEngine
