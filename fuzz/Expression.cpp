// Formulas, as content and tuning give them, parsed with each set of options and evaluated with variables and a
// function of the caller's. A formula that does not parse or evaluate throws; nothing else may go wrong.

#include "engine/core/math/SimpleMathExpression.h"
#include "fuzz/Fuzz.h"

using namespace BrellowEngine;
using EParseOptions = SimpleMathExpression::EParseOptions;

namespace {

/// x and y, and hypot(a, b).
bool Names(const std::string& name, SimpleMathExpression::IValueStack& stack)
{
    if (name == "x" || name == "y") {
        const float value = name == "x" ? 2.5f : -4;
        stack.PushValues({&value, 1});
        return true;
    }
    float operands[2];
    if (name != "hypot" || !stack.PopValues(2, operands))
        return false;
    const float value = std::hypot(operands[0], operands[1]);
    stack.PushValues({&value, 1});
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto options = static_cast<EParseOptions>(data[0] % 4);
    const std::string formula(Fuzz::Text(data + 1, size - 1));
    try {
        const SimpleMathExpression expression(formula, options);
        float result;
        expression.TryEvaluate(Names, result);
        expression.EvaluateForX(1.5f);
    } catch (const std::exception&) {
    }
    return 0;
}
