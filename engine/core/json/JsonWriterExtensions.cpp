/*
 * Writes JSON text, either step by step through one shared writer or from a finished tree.
 * BeginJson opens the writer, the WriteValue functions add named members, and EndJson closes it
 * and takes the text out. SafeToJson borrows the same writer for a whole tree, so it fails between
 * a BeginJson and its EndJson. WriteJsonData does the recursion and works with whichever writer it
 * is given.
 */
#include "engine/core/json/JsonWriterExtensions.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace BrellowEngine::Extensions {

namespace {

// Holding a value means that a text is open; there is no separate flag for that.
std::optional<JsonWriter> _jsonWriter;
// Remembers what BeginJson did, so that EndJson closes the object only if one was opened there.
bool _jsonIsBeginObject = false;

// Visitor for BoxedValue. The exact overloads win over the generic one, which takes the remaining
// types.
struct ValueWriter {
    void operator()(const auto& value) const { writer.Value(value); }
    void operator()(uint64_t value) const { writer.UnsignedValue(value); }
    void operator()(float value) const { writer.Value(Text::From(value)); }

    void operator()(Decimal value) const
    {
        // One digit more than the scale is requested, so that a zero stands before the point: 5
        // with scale 2 is padded to "005" and becomes "0.05".
        std::string digits = Text::From(value.units, fmt::format("D{}", value.scale + 1));
        if (value.scale > 0)
            digits.insert(digits.size() - value.scale, ".");
        writer.NumberText(digits);
    }

    JsonWriter& writer;
};

} // namespace

JsonWriter* BeginJson(bool isBeginObject, bool isWantValidate)
{
    if (_jsonWriter) {
        Log::Error("BeginJson: need to EndJson() first!");
        return nullptr;
    }
    _jsonWriter.emplace(JsonWriter::Options{.pretty = false, .validate = isWantValidate});
    _jsonIsBeginObject = isBeginObject;
    if (isBeginObject)
        _jsonWriter->BeginObject();
    // Points into the shared optional, so it must not be used after EndJson.
    return &*_jsonWriter;
}

std::optional<std::string> EndJson()
{
    if (!_jsonWriter) {
        Log::Error("EndJson: need to BeginJson() first!");
        return std::nullopt;
    }
    // Closed first, so that a text that fails validation does not block the next one.
    JsonWriter writer = *std::exchange(_jsonWriter, std::nullopt);
    if (_jsonIsBeginObject)
        writer.EndObject();
    return writer.Text();
}

void WriteValue(JsonWriter& writer, std::string_view propertyName, const BoxedValue& obj)
{
    writer.Name(propertyName);
    std::visit(ValueWriter{writer}, obj);
}

void WriteValue(JsonWriter& writer, std::string_view propertyName, const char* str)
{
    writer.Name(propertyName);
    writer.Value(str ? Json(str) : Json());
}

bool WriteJsonData(JsonWriter& writer, const Json& jd, const JsonErrorHandler& errorHandler)
{
    const auto report = [&](const char* message) { return errorHandler && errorHandler(jd, message); };

    switch (jd.GetKind()) {
    case Json::Kind::Null: return report("Null Json");
    case Json::Kind::None: return report("Invalid Json");
    case Json::Kind::Object:
        writer.BeginObject();
        for (const auto& [key, value] : jd.Members()) {
            // Key and value are both tested before the name is written, so no name is left without
            // its value.
            if (!Text::IsValidUtf8(key))
                return report("Null or invalid object key");
            if (!value)
                return report("Null or invalid object value");
            writer.Name(key);
            // A false travels up through every level, and the brackets opened so far stay open.
            if (!WriteJsonData(writer, value, errorHandler))
                return false;
        }
        writer.EndObject();
        return true;
    case Json::Kind::Array:
        writer.BeginArray();
        for (const Json& element : jd.Elements()) {
            if (!element)
                return report("Null array element");
            if (!WriteJsonData(writer, element, errorHandler))
                return false;
        }
        writer.EndArray();
        return true;
    default: writer.Value(jd); return true;
    }
}

std::string SafeToJson(const Json& jd, const std::function<void(const std::string&)>& errorHandler)
{
    if (!jd)
        return "";
    const auto tell = [&](const std::string& message) {
        if (errorHandler)
            errorHandler(message);
    };

    // No object is opened because the tree brings its own root. Validation is off, since a tree
    // that fails midway leaves an incomplete text that EndJson still has to close.
    JsonWriter* writer = BeginJson(false, false);
    if (!writer) {
        tell("Cannot write json");
        return "";
    }

    std::string problem;
    try {
        WriteJsonData(*writer, jd, [&](const Json&, const std::string& message) {
            problem = message;
            // Stops the walk at the first problem, so the message kept is the one that names the
            // cause.
            return false;
        });
    } catch (const JsonError& error) {
        problem = error.what();
    }
    // Comes before the problem is looked at, so the shared writer is released on both outcomes.
    // The optional holds a value here because BeginJson succeeded above.
    std::string text = *EndJson();
    if (problem.empty())
        return text;
    // The handler hears the cause first and the summary second. The writer is closed by now, so
    // the handler may open it again.
    tell(problem);
    tell("Failed to write json");
    return "";
}

std::string PrettyPrint(const Json& data)
{
    // Does not go through BeginJson, so it also works while the shared writer is open.
    return data.Dump(true);
}

std::string ToDebug(const Json& data, std::optional<std::string_view> title)
{
    std::string text = title ? fmt::format("{}:\n", *title) : "";
    DebugJson(data, text, 0);
    return text;
}

// Appends to the caller's string, so the whole recursion fills one buffer. A node of size 0 ends a
// branch.
void DebugJson(const Json& obj, std::string& sw, int indent)
{
    sw += Text::Format("{0,14}", obj.KindName()) + '\n';
    for (size_t i = 0; i < obj.Size(); ++i)
        DebugJson(obj.At(i), sw, indent + 1);
}

} // namespace BrellowEngine::Extensions
