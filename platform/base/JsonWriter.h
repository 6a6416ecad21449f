#pragma once

#include "platform/base/Json.h"

namespace Platform {

/// Builds JSON text call by call. While it validates, a call that would not give JSON throws `JsonError`.
class JsonWriter {
public:
    struct Options {
        bool pretty;
        bool validate;
    };

    explicit JsonWriter(Options options = {.pretty = false, .validate = true}) : _options(options) {}

    void BeginObject() { Begin('{', '}'); }
    void EndObject() { End('}'); }
    void BeginArray() { Begin('[', ']'); }
    void EndArray() { End(']'); }
    void Name(std::string_view name);

    /// A scalar, null or a whole tree. A double always shows a fraction or an exponent, so that it is read back as one;
    /// NaN and the infinities are written as null.
    void Value(const Json& value);
    /// Scalars without a node of their own, for a writer of many.
    void StringValue(std::string_view text);
    void BoolValue(bool value) { Scalar(value ? "true" : "false"); }
    void UnsignedValue(uint64_t value);
    /// A number that the caller has already put into digits.
    void NumberText(std::string_view digits) { Scalar(digits); }

    const std::string& Text() const { return _text; }

private:
    void Begin(char opener, char closer);
    void End(char closer);
    void Scalar(std::string_view text);
    void BeforeValue();
    void Separate();
    void BreakLine();
    void Require(bool condition, const char* problem) const;
    bool IsInside(char closer) const { return _closers.ends_with(closer); }

    Options _options;
    std::string _text;
    /// The closing bracket of each open container.
    std::string _closers;
    bool _containerIsEmpty = true;
    bool _afterName = false;
};

} // namespace Platform
