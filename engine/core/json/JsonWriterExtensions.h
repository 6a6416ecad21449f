#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/JsonWriter.h"

#include <functional>
#include <optional>
#include <variant>

namespace BrellowEngine::Extensions {

/// Opens the one shared writer. Null, with a logged error, while it is open already.
JsonWriter* BeginJson(bool isBeginObject = true, bool isWantValidate = true);
/// Closes it and gives its text. None, with a logged error, when it was not open.
std::optional<std::string> EndJson();

/// An exact decimal number: `units` with the point moved left by `scale` digits.
struct Decimal {
    int64_t units = 0;
    uint8_t scale = 0;
};

/// A value whose type is known only at run time. A float in it is written as a string.
using BoxedValue = std::variant<bool, Decimal, double, int, int64_t, uint64_t, float, std::string>;

// Each writes one member of the object that the writer is in.
void WriteValue(JsonWriter& writer, std::string_view propertyName, const BoxedValue& obj);
/// A null text is written as null.
void WriteValue(JsonWriter& writer, std::string_view propertyName, const char* str);

inline void WriteValue(JsonWriter& writer, std::string_view propertyName, std::same_as<float> auto number)
{
    WriteValue(writer, propertyName, double{number});
}

template <class Enum>
    requires std::is_enum_v<Enum>
void WriteValue(JsonWriter& writer, std::string_view propertyName, Enum value)
{
    WriteValue(writer, propertyName, EnumName(value));
}

/// For ints, texts and bools.
template <class List>
void WriteArray(JsonWriter& writer, std::string_view propertyName, const List& array)
{
    writer.Name(propertyName);
    writer.Value(Json::Array({std::begin(array), std::end(array)}));
}

template <class T>
void WriteList(JsonWriter& writer, std::string_view propertyName, const std::vector<T>& list)
{
    WriteArray(writer, propertyName, list);
}

using JsonErrorHandler = std::function<bool(const Json& node, const std::string& message)>;
/// Stops at the first null or kindless node, and then answers what the handler does, or false without one.
bool WriteJsonData(JsonWriter& writer, const Json& jd, const JsonErrorHandler& errorHandler = {});
/// Compact text, or the empty text when the tree cannot be written or the shared writer is in use.
std::string SafeToJson(const Json& jd, const std::function<void(const std::string& message)>& errorHandler = {});

std::string PrettyPrint(const Json& data);
/// The kinds of the tree's nodes, one a line, parents first.
std::string ToDebug(const Json& data, std::optional<std::string_view> title = {});
void DebugJson(const Json& obj, std::string& sw, int indent);

} // namespace BrellowEngine::Extensions
