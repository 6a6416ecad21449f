#pragma once

#include "engine/core/math/SimpleMathParser.h"

#include <span>
#include <vector>

namespace BrellowEngine {

/// A formula such as `3*(x+2)^2`, parsed once and evaluated as often as needed. Negation binds tighter than power.
/// Construction throws on a formula that does not parse; evaluation on an unknown name or a missing operand.
class SimpleMathExpression {
public:
    using EParseOptions = SimpleMathParser::EParseOptions;

    class IValueStack {
    public:
        virtual ~IValueStack() = default;
        virtual void PushValues(std::span<const float> values) = 0;
        /// Gives the values in the order they were pushed. Pops nothing when there are too few, or too little room.
        virtual bool PopValues(int popCount, std::span<float> values) = 0;
    };

    /// Pushes the value of a variable or function and answers true, or answers false for a name it does not know.
    using DNamedTokenHandler = std::function<bool(const std::string& name, IValueStack& valueStack)>;

    SimpleMathExpression(std::string expr, EParseOptions parseOptions);

    /// False when the formula leaves no value, or several.
    bool TryEvaluate(const DNamedTokenHandler& namedTokenHandler, float& result) const;
    float Evaluate(const DNamedTokenHandler& namedTokenHandler) const;
    float EvaluateForX(float x) const;

    static bool TryEvaluate(std::string expr, EParseOptions parseOptions, const DNamedTokenHandler& namedTokenHandler,
                            float& result);
    static float Evaluate(std::string expr, EParseOptions parseOptions, const DNamedTokenHandler& namedTokenHandler);
    static float EvaluateForX(std::string expr, float x);

private:
    class ValueStack;

    struct RpnToken {
        std::string _str;
        std::optional<float> _value;
    };

    void CreateRpn();
    void EvaluateRpn(const DNamedTokenHandler& namedTokenHandler, ValueStack& stack) const;

    std::string _expr;
    EParseOptions _parseOptions;
    std::vector<RpnToken> _rpnTokens;
};

} // namespace BrellowEngine
