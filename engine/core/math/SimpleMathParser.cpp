/*
 * Walks a formula once from left to right and reports each token to the listener as it is found.
 * The scanner is either before an operand or after one, and that flag decides which tokens may
 * come next and how a `-` is read. The token tests leave their findings in shared fields, which
 * the report and the step after them use at once. Success means only that every character was
 * taken, so `3+` passes too.
 */
#include "engine/core/math/SimpleMathParser.h"

#include "engine/core/text/TextReader.h"

#include <charconv>

namespace BrellowEngine::SimpleMathParser {

namespace {

using IO::TextReader;

bool Has(EParseOptions options, EParseOptions flag)
{
    return (static_cast<int>(options) & static_cast<int>(flag)) != 0;
}

char CharAt(std::string_view str, int index)
{
    // The zero character past either end lets the token tests look ahead without checking bounds
    // themselves.
    return index >= 0 && index < std::ssize(str) ? str[index] : '\0';
}

void Report(const auto& callback, auto... arguments)
{
    if (callback)
        callback(arguments...);
}

struct Scanner {
    bool Run()
    {
        bool isValid = true;
        while (isValid && index < std::ssize(text))
            isValid = isExpectingOperand ? ScanOperand() : ScanOperator();
        // A failing scan does not step, so the index is still that of the character that fitted
        // nothing.
        Report(listener.onEnd, index);
        return isValid;
    }

    bool ScanOperand()
    {
        // Numbers are tried before signs, so the `-3` in `2*-3` is one number, while `-x` gives a
        // prefix minus and then a variable.
        if (IsNumber(text, index, length, number)) {
            Report(listener.onNumber, text.substr(index, length), number);
            return Step(length, false);
        }
        if (IsName(text, index, length, name, isFunction, options)) {
            if (!isFunction) {
                Report(listener.onVariable, name);
                return Step(length, false);
            }
            Report(listener.onOpenParenthesis, name);
            return Step(length + 1, true);
        }
        if (text[index] == '(') {
            Report(listener.onOpenParenthesis, std::nullopt);
            return Step(1, true);
        }
        return ScanSign();
    }

    bool ScanOperator()
    {
        // This must come before the implicit product: IsNumber accepts a leading minus, so `5-3`
        // would otherwise read as 5 times -3.
        if (ScanSign())
            return true;
        if (text[index] == ')') {
            Report(listener.onCloseParenthesis);
            return Step(1, false);
        }
        if (text[index] == ',') {
            Report(listener.onSeparator);
            return Step(1, true);
        }
        if (!Has(options, EParseOptions::IMPLICIT_MULTIPLICATION) || !IsAtOperand())
            return false;
        Report(listener.onOperator, "*", ARITY_INFIX);
        // Takes no character: for `2x` the `*` is reported at `x`, and the next pass reads `x` as
        // the operand.
        return Step(0, true);
    }

    bool ScanSign()
    {
        int arity;
        if (!IsOperator(text, index, !isExpectingOperand, length, arity))
            return false;
        Report(listener.onOperator, text.substr(index, length), arity);
        return Step(length, true);
    }

    bool IsAtOperand()
    {
        return text[index] == '(' || IsNumber(text, index, length, number) ||
               IsName(text, index, length, name, isFunction, options);
    }

    bool Step(int count, bool expectOperand)
    {
        index += count;
        isExpectingOperand = expectOperand;
        return true;
    }

    // ParseExpression fills the first three fields by position, so their order matters.
    std::string_view text;
    const Listener& listener;
    EParseOptions options;
    int index = 0;
    bool isExpectingOperand = true;

    // The token last tested.
    int length = 0;
    float number = 0;
    std::string name;
    bool isFunction = false;
};

} // namespace

bool ParseExpression(std::string expr, const Listener& listener, EParseOptions parseOptions)
{
    // `1 2` therefore reads as 12, and the index given to onEnd counts in the text without spaces.
    if (expr.find(' ') != std::string::npos)
        std::erase_if(expr, [](char c) { return TextReader::IsOneOf(c, " \t\n\v\f\r"); });
    // Text handed to the listener may point into `expr` or the scanner's `name`, so a listener
    // must copy what it keeps.
    return Scanner{expr, listener, parseOptions}.Run();
}

bool IsNumber(std::string_view str, int start, int& length, float& value)
{
    length = 0;
    value = 0;
    int end = CharAt(str, start) == '-' ? start + 1 : start;
    for (bool hasPoint = false;; ++end) {
        const char c = CharAt(str, end);
        if (c == '.' && !hasPoint)
            hasPoint = true;
        else if (!TextReader::IsNumeric(c))
            break;
    }
    // Turns down a place without digits, a lone `-` or `.`, and a value outside the range of
    // float.
    if (end == start || std::from_chars(str.data() + start, str.data() + end, value).ec != std::errc())
        return false;
    length = end - start;
    return true;
}

bool IsOperator(std::string_view str, int start, bool isExpectingInfixOrPostfix, int& length, int& arity)
{
    const bool isOperator = TextReader::IsOneOf(CharAt(str, start), isExpectingInfixOrPostfix ? "%*+-/^" : "-");
    length = isOperator ? 1 : 0;
    arity = isOperator && !isExpectingInfixOrPostfix ? ARITY_PREFIX : ARITY_INFIX;
    return isOperator;
}

bool IsName(std::string_view str, int start, int& length, std::string& name, bool& isFunction, EParseOptions options)
{
    length = 0;
    name.clear();
    isFunction = false;
    const bool singleLetters = Has(options, EParseOptions::SINGLE_LETTER_VARIABLES);
    const char first = CharAt(str, start);
    if (!TextReader::IsAlpha(first) && (first != '_' || singleLetters))
        return false;

    while (TextReader::IsAlphaNumericOrOneOf(CharAt(str, start + length), "_"))
        ++length;
    isFunction = CharAt(str, start + length) == '(';
    // `x(2)` is then the product of x and 2, while `sin(2)` stays a call.
    if (singleLetters && length == 1 && Has(options, EParseOptions::IMPLICIT_MULTIPLICATION))
        isFunction = false;
    // Of `xy` only `x` is taken here; `y` is left for the next pass.
    if (singleLetters && !isFunction)
        length = 1;
    name = str.substr(start, length);
    return true;
}

} // namespace BrellowEngine::SimpleMathParser
