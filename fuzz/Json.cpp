// JSON from outside: replies, remote configuration, save records. What is read is written and read again alike, in
// both forms, and the token reader agrees with the tree reader.

#include "fuzz/Fuzz.h"
#include "platform/base/JsonReader.h"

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
