#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Splits a formula into tokens. It knows nothing of precedence.
namespace BrellowEngine::SimpleMathParser {

enum class EParseOptions {
    NONE = 0,
    IMPLICIT_MULTIPLICATION = 1, ///< 2x and 3(4) are products.
    SINGLE_LETTER_VARIABLES = 2, ///< A longer name is a function, or several variables.
    ALGEBRA = 3,
    PROGRAM = NONE,
};

constexpr int ARITY_PREFIX = -1;
constexpr int ARITY_INFIX = 0;

/// Each may be left empty.
struct Listener {
    std::function<void(std::string_view text, float value)> onNumber;
    std::function<void(std::string_view op, int arity)> onOperator;
    std::function<void(std::optional<std::string_view> functionName)> onOpenParenthesis;
    std::function<void()> onCloseParenthesis;
    std::function<void(std::string_view name)> onVariable;
    std::function<void()> onSeparator;
    std::function<void(int index)> onEnd; ///< Also after a failure, with the place where scanning stopped.
};

bool ParseExpression(std::string expr, const Listener& listener, EParseOptions parseOptions);

bool IsNumber(std::string_view str, int start, int& length, float& value);
bool IsOperator(std::string_view str, int start, bool isExpectingInfixOrPostfix, int& length, int& arity);
bool IsName(std::string_view str, int start, int& length, std::string& name, bool& isFunction, EParseOptions options);

} // namespace BrellowEngine::SimpleMathParser
