/*
 * Turns a stream of JSON tokens into a tree by recursive descent. ToObject reads the root token
 * and hands over to ParseObject or parseArray, which call each other for nested values and return
 * once they have consumed their own closing bracket. They share one static flag that records
 * whether any value was stored, and ToObject resets it at the start. Documents must therefore be
 * parsed one after another, not at the same time.
 */
#include "engine/core/json/JsonMapperLite.h"

#include "platform/base/Log.h"

namespace BrellowEngine {

namespace {

using Token = JsonReader::Token;

// The labels end in an open bracket because Trace adds the value and the closing one.
struct ScalarLabel {
    Token token;
    std::string_view inObject;
    std::string_view inArray;
};

constexpr ScalarLabel SCALARS[] = {
    {Token::Int, "Int found [", "Array int found ["},
    {Token::Long, "Long found [", "Array long found ["},
    {Token::Double, "Double found [", "Array double found ["},
    {Token::String, "String found [", "Array string found ["},
    {Token::Boolean, "Boolean found [", "Array bool found ["},
};

// Null means that the token carries no scalar, which lets callers use the result as a condition.
const ScalarLabel* FindScalar(Token token)
{
    const auto found = std::ranges::find(SCALARS, token, &ScalarLabel::token);
    return found != std::end(SCALARS) ? found : nullptr;
}

// Without a value nothing is appended, so such messages must bring their own closing bracket, as
// "String found [Null]" does.
void Trace(std::string_view message, const Json& value = nullptr)
{
    if (JsonMapperLite::DO_DEBUG)
        Log::Info("JsonMapperLite: {}{}", message, value ? value.ToText() + "]" : "");
}

} // namespace

Json JsonMapperLite::ToObject(JsonReader& reader)
{
    _loadedAnything = false;
    Json root;
    while (reader.Read()) {
        switch (reader.CurrentToken()) {
        case Token::ObjectStart:
            Trace("Json checked and started with a Object.");
            root = ParseObject(reader);
            break;
        case Token::ArrayStart:
            Trace("Json checked and started with a Array.");
            parseArray(reader, root);
            break;
        case Token::ObjectEnd: break;
        default:
            Log::Error("JsonMapperLite: Unexpected token while reading the document: {}",
                       JsonReader::NameOf(reader.CurrentToken()));
            return nullptr;
        }
    }
    // A document such as {} or [null] stores nothing, so it gives null and not an empty tree.
    return _loadedAnything ? root : nullptr;
}

Json JsonMapperLite::ParseObject(JsonReader& reader, bool)
{
    const Json object = Json::OfKind(Json::Kind::None);
    // Outlives one pass of the loop: the name arrives in one token and is used when the next one
    // brings the value.
    std::string name;
    while (reader.Read()) {
        const Token token = reader.CurrentToken();
        Json value;
        if (token == Token::ObjectEnd) {
            Trace("Object Ended");
            break;
        } else if (token == Token::PropertyName) {
            // Value stays null in this branch, so the store at the end of the loop is skipped
            // until the value itself arrives.
            Trace("Property name found [", reader.Value());
            name = reader.Value().AsString();
        } else if (token == Token::ObjectStart) {
            Trace("Object Started");
            value = ParseObject(reader);
        } else if (token == Token::ArrayStart) {
            parseArray(reader, value);
        } else if (token == Token::Null) {
            Trace("String found [Null]");
            // A real null would fail the test below and lose the member, so the text stands in for
            // it.
            value = "Null";
        } else if (const ScalarLabel* scalar = FindScalar(token)) {
            value = reader.Value();
            Trace(scalar->inObject, value);
        } else {
            Log::Warning("Unhandled Token: {}", JsonReader::NameOf(token));
        }

        if (value) {
            object.Set(name, value);
            _loadedAnything = true;
        }
    }
    return object;
}

void JsonMapperLite::parseArray(JsonReader& reader, Json& arrayRoot)
{
    Trace("Array Started");
    // Assigns a new array, so whatever the caller's variable held before is replaced, not
    // extended.
    arrayRoot = Json::Array();
    while (reader.Read()) {
        const Token token = reader.CurrentToken();
        Json element;
        if (token == Token::ArrayEnd) {
            Trace("Array Ended");
            break;
        } else if (token == Token::ObjectStart) {
            Trace("Array Object Started");
            element = ParseObject(reader);
        } else if (token == Token::ArrayStart) {
            parseArray(reader, element);
        } else if (const ScalarLabel* scalar = FindScalar(token)) {
            element = reader.Value();
            Trace(scalar->inArray, element);
        }

        // A null token matches no branch above and leaves element null, so later elements move up:
        // [1,null,2] becomes [1,2].
        if (element) {
            arrayRoot.Add(element);
            _loadedAnything = true;
        }
    }
}

} // namespace BrellowEngine
