// JSON from outside: replies, remote configuration, save records. What is read is written and read again alike, in
// both forms, and the token reader agrees with the tree reader. A reader given a number of values, as a server's reply
// is, builds no more than that.

#include "fuzz/Fuzz.h"
#include "platform/base/JsonReader.h"
#include "tests/support/JsonShapes.h"

using namespace Platform;

namespace {

/// Reads one value token by token, as the expose system and the mapper do.
bool ReadsAsOneValue(std::string_view text)
{
    try {
        JsonReader reader{std::string(text)};
        if (!reader.Read())
            return false;
        reader.ReadTree();
        return !reader.Read();
    } catch (const JsonError&) {
        return false;
    }
}

/// Whether the reader refuses the text for holding more than that many values.
bool RefusesPast(std::string_view text, size_t mostValues, const Json& whole)
{
    try {
        const Json bounded = Json::Parse(text, mostValues);
        Fuzz::Require(bounded == whole, "a reader given a number of values reads otherwise");
        Fuzz::Require(JsonShapes::ValuesOf(bounded) <= mostValues, "a reader builds more values than it was given");
        return false;
    } catch (const JsonTooLarge&) {
        return true;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = Fuzz::Text(data, size);
    Json json;
    try {
        json = Json::Parse(text);
    } catch (const JsonError&) {
        return 0;
    }
    Fuzz::Require(ReadsAsOneValue(text), "the token reader refuses what the tree reader accepts");
    const size_t values = JsonShapes::ValuesOf(json);
    Fuzz::Require(RefusesPast(text, values - 1, json), "a reader builds more values than it was given");
    RefusesPast(text, 64, json);

    std::string compact;
    try {
        compact = json.Dump();
    } catch (const JsonError&) {
        return 0; // Deeper than a writer may go.
    }
    Fuzz::Require(Json::Parse(compact) == json, "the compact text reads back otherwise");
    Fuzz::Require(Json::Parse(json.Dump(true)) == json, "the indented text reads back otherwise");
    Fuzz::Require(json.Clone() == json, "a clone differs");
    Fuzz::Require(Json::Parse(compact).Dump() == compact, "the compact text is not stable");
    return 0;
}
