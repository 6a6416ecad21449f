/*
 * Compiles an infix expression into postfix tokens once, on construction, and can then evaluate
 * them repeatedly. The parser reports numbers, names, operators and brackets to callbacks, which
 * write to the token list directly or hold operators back on a stack until their operands are
 * complete. Evaluation runs through the tokens with a fresh value stack, applies the built-in
 * functions and passes other names to the caller's handler. Syntax problems throw from the
 * constructor, evaluation problems from the evaluating call.
 */
#include "engine/core/math/SimpleMathExpression.h"

#include "engine/core/Prelude.h"

namespace BrellowEngine {

namespace {

struct Operator {
    std::string _str;
    int _prec;
    // Whether operators of equal precedence group from the left.
    bool _left;
};

// Marks an open bracket on the operator stack. It is compared for equality to stop the unwinding,
// so no operator may use this precedence.
constexpr int OPERATOR_PRECEDENCE_OPEN_BRACKET = 10;

const Operator& FindOperator(std::string_view str)
{
    // "~" is the internal name of prefix minus. It binds tighter than "^", so -2^2 is (-2)^2 and
    // gives 4.
    static const Operator _sOperators[] = {{"+", 1, true}, {"-", 1, true},  {"*", 2, true},
                                           {"/", 2, true}, {"^", 3, false}, {"~", 4, false}};
    const auto found = std::ranges::find(_sOperators, str, &Operator::_str);
    if (found == std::end(_sOperators))
        throw std::invalid_argument(fmt::format("Unsupported operator: {}", str));
    return *found;
}

template <class Function>
struct BuiltIn {
    std::string_view name;
    Function* apply;
};

// The lambdas capture nothing and so convert to plain function pointers, which lets the table be
// constexpr. An operator needs an entry here or among the unary ones as well as a precedence in
// `FindOperator`.
constexpr BuiltIn<float(float, float)> BINARY[] = {
    {"+", [](float a, float b) { return a + b; }},
    {"-", [](float a, float b) { return a - b; }},
    {"*", [](float a, float b) { return a * b; }},
    {"/", [](float a, float b) { return a / b; }},
    {"^", [](float a, float b) { return std::pow(a, b); }},
    {"min", [](float a, float b) { return std::min(a, b); }},
    {"max", [](float a, float b) { return std::max(a, b); }},
    {"atan2", [](float y, float x) { return std::atan2(y, x); }},
};

constexpr BuiltIn<float(float)> UNARY[] = {
    {"~", [](float a) { return -a; }},
    {"abs", [](float a) { return std::abs(a); }},
    {"sqrt", [](float a) { return std::sqrt(a); }},
    {"sin", [](float a) { return std::sin(a); }},
    {"cos", [](float a) { return std::cos(a); }},
    {"tan", [](float a) { return std::tan(a); }},
    {"asin", [](float a) { return std::asin(a); }},
    {"acos", [](float a) { return std::acos(a); }},
    {"atan", [](float a) { return std::atan(a); }},
    {"sign", [](float a) { return a >= 0 ? 1.f : -1.f; }},
    {"int", [](float a) { return static_cast<float>(Math::ToInt(a)); }},
};

template <class Function, size_t N>
Function* Find(const BuiltIn<Function> (&table)[N], std::string_view name)
{
    // A miss returns null, which lets `EvaluateRpn` move on to the next table and finally to the
    // handler.
    const auto found = std::ranges::find(table, name, &BuiltIn<Function>::name);
    return found != std::end(table) ? found->apply : nullptr;
}

} // namespace

class SimpleMathExpression::ValueStack : public IValueStack {
public:
    explicit ValueStack(size_t capacity) { _values.reserve(capacity); }

    void PushValues(std::span<const float> values) override
    {
        _values.insert(_values.end(), values.begin(), values.end());
    }

    bool PopValues(int popCount, std::span<float> values) override
    {
        // A refused request leaves the stack and the target untouched. The target may be larger
        // than the count, but not smaller.
        if (popCount < 0 || popCount > std::ssize(_values) || popCount > std::ssize(values))
            return false;
        // Values come out in the order they were pushed, so a handler reads its arguments from
        // left to right.
        std::copy(_values.end() - popCount, _values.end(), values.begin());
        _values.resize(_values.size() - popCount);
        return true;
    }

    size_t Count() const { return _values.size(); }
    void Push(float value) { _values.push_back(value); }

    float Pop()
    {
        float value;
        if (!PopValues(1, {&value, 1}))
            throw std::runtime_error("Too few values in expression");
        return value;
    }

private:
    std::vector<float> _values;
};

SimpleMathExpression::SimpleMathExpression(std::string expr, EParseOptions parseOptions)
    : _expr(std::move(expr)), _parseOptions(parseOptions)
{
    CreateRpn();
}

void SimpleMathExpression::CreateRpn()
{
    std::vector<Operator> pending;
    const auto emitTop = [&] {
        _rpnTokens.push_back({pending.back()._str});
        pending.pop_back();
    };
    const auto emitWhileBindingTighterThan = [&](int precedence) {
        // Equal precedence unwinds only for operators that group from the left: 5 - 2 - 1 is (5 -
        // 2) - 1 = 2, while 2 ^ 3 ^ 2 is 2 ^ 9 = 512. An open bracket shields what lies beneath
        // it.
        while (!pending.empty() && pending.back()._prec != OPERATOR_PRECEDENCE_OPEN_BRACKET &&
               (pending.back()._prec > precedence || (pending.back()._prec == precedence && pending.back()._left)))
            emitTop();
    };

    SimpleMathParser::Listener listener;
    listener.onNumber = [&](std::string_view text, float value) { _rpnTokens.push_back({std::string(text), value}); };
    listener.onVariable = [&](std::string_view name) { _rpnTokens.push_back({std::string(name)}); };
    // Finishes the current argument but leaves the bracket for the next one: in max(1 + 2, 4) the
    // "+" is written before the 4.
    listener.onSeparator = [&] { emitWhileBindingTighterThan(0); };
    listener.onOperator = [&](std::string_view text, int arity) {
        const bool isPrefix = arity == SimpleMathParser::ARITY_PREFIX;
        const Operator& op = FindOperator(isPrefix ? "~" : text);
        // A prefix operator has no left operand. In 2 * -3, unwinding here would write "*" before
        // its right operand had arrived.
        if (!isPrefix)
            emitWhileBindingTighterThan(op._prec);
        pending.push_back(op);
    };
    listener.onOpenParenthesis = [&](std::optional<std::string_view> functionName) {
        // The function name takes the bracket's place on the stack, so one entry both bounds the
        // arguments and remembers the call.
        pending.push_back({std::string(functionName.value_or("(")), OPERATOR_PRECEDENCE_OPEN_BRACKET, false});
    };
    listener.onCloseParenthesis = [&] {
        emitWhileBindingTighterThan(0);
        if (pending.empty())
            throw std::invalid_argument("Unmatched closing bracket in expression: " + _expr);
        // A plain bracket simply disappears, while a function name is written after its arguments:
        // 2 * max(1, 3) becomes 2 1 3 max *.
        if (pending.back()._str == "(")
            pending.pop_back();
        else
            emitTop();
    };

    if (!SimpleMathParser::ParseExpression(_expr, listener, _parseOptions))
        throw std::invalid_argument("Failed to parse expression: " + _expr);
    // Operators still waiting are written from the top down, so 1 + 2 * 3 ends with "*" and then
    // "+".
    while (!pending.empty())
        emitTop();
}

void SimpleMathExpression::EvaluateRpn(const DNamedTokenHandler& namedTokenHandler, ValueStack& stack) const
{
    for (const RpnToken& token : _rpnTokens) {
        if (token._value) {
            stack.Push(*token._value);
        } else if (const auto binary = Find(BINARY, token._str)) {
            // The right operand was pushed last and comes off first; mixing up the two would turn
            // 5 - 2 into 2 - 5.
            const float right = stack.Pop();
            stack.Push(binary(stack.Pop(), right));
        } else if (const auto unary = Find(UNARY, token._str)) {
            stack.Push(unary(stack.Pop()));
        } else if (!namedTokenHandler || !namedTokenHandler(token._str, stack)) {
            throw std::runtime_error("Unhandled token: " + token._str);
        }
    }
}

bool SimpleMathExpression::TryEvaluate(const DNamedTokenHandler& namedTokenHandler, float& result) const
{
    // Enough room when each token adds at most one value; a handler that pushes more makes the
    // stack grow.
    ValueStack stack(_rpnTokens.size());
    EvaluateRpn(namedTokenHandler, stack);
    // Anything but one remaining value, such as none for an empty token list, gives false and a
    // result of 0. Too few operands and unhandled names still throw.
    const bool hasOneValue = stack.Count() == 1;
    result = hasOneValue ? stack.Pop() : 0;
    return hasOneValue;
}

float SimpleMathExpression::Evaluate(const DNamedTokenHandler& namedTokenHandler) const
{
    float result;
    if (!TryEvaluate(namedTokenHandler, result))
        throw std::runtime_error("Failed to evaluate expression: " + _expr);
    return result;
}

float SimpleMathExpression::EvaluateForX(float x) const
{
    return Evaluate([x](const std::string& name, IValueStack& stack) {
        // Accepts x in either case; another name throws here, which is more specific than the
        // general unhandled-token error.
        if (name != "x" && name != "X")
            throw std::runtime_error("Unexpected variable: " + name);
        stack.PushValues({&x, 1});
        return true;
    });
}

bool SimpleMathExpression::TryEvaluate(std::string expr, EParseOptions parseOptions,
                                       const DNamedTokenHandler& namedTokenHandler, float& result)
{
    // Parses the text anew on each call, so an expression that is evaluated often is better kept
    // as an object.
    return SimpleMathExpression(std::move(expr), parseOptions).TryEvaluate(namedTokenHandler, result);
}

float SimpleMathExpression::Evaluate(std::string expr, EParseOptions parseOptions,
                                     const DNamedTokenHandler& namedTokenHandler)
{
    return SimpleMathExpression(std::move(expr), parseOptions).Evaluate(namedTokenHandler);
}

float SimpleMathExpression::EvaluateForX(std::string expr, float x)
{
    return SimpleMathExpression(std::move(expr), EParseOptions::ALGEBRA).EvaluateForX(x);
}

} // namespace BrellowEngine
